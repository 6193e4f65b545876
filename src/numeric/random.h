// SPDX-License-Identifier: MIT
#pragma once
// Random numbers and random selection: a real or whole number in a range,
// draws without repeats, and random reorderings of the module's tables.
// Results go to the module tables below. (Rnd_Draw_Dec, which shows its
// results on the form, stands with the screen routines.)

#include <array>
#include <cstdint>

namespace kirofen {

// Values drawn by the last Rnd_Draw, at 1..Io; index 0 is not used.
inline std::array<float, 5001> Rnd_Sel{};
// General table, Rnd_Tab[line][k]. A draw writes line 0 (candidate count at
// [0][0]), line 1 (candidates) and line 2 (values drawn).
inline std::array<std::array<float, 5001>, 101> Rnd_Tab{};
// A caller's list for Rnd_N: N_[0] = count, N_[1..count] = values.
inline std::array<float, 1001> N_{};
// Data table, Dat_Tab[field][record]; Rnd_Row reorders its records.
inline std::array<std::array<float, 5001>, 31> Dat_Tab{};
// When not 0, some routines show intermediate results for checking.
inline std::int16_t Chk_Mode = 0;

// Uniform in [Min, Max).
float Rnd_Real(float Min, float Max);
// A whole number from Min to Max, or Max itself when Max is not whole and
// the rounding went above it.
float Rnd_Int(float Min, float Max);
// Io values of the whole numbers Min..Max without repeats (the range is
// repeated when Io exceeds it) into Rnd_Sel[1..Io].
void Rnd_Draw(std::int16_t Io, float Min, float Max);
// Records 1..Io of Dat_Tab (fields 0..Nfld) become Io records drawn from
// 1..Nrec.
void Rnd_Row(std::int16_t Io, std::int16_t Nrec, std::int16_t Nfld);
// N_ becomes its values from Min to Max (ascending, up to the first equal
// to Max) in random order; the entries above keep their sorted values.
void Rnd_N(std::int16_t Min, std::int16_t Max);

} // namespace kirofen
