// SPDX-License-Identifier: MIT
#pragma once
// Random draws with decimals. While Chk_Mode is not 0 the values drawn are
// shown on the form's text grid, which is why the routine stands here and
// not with the other draws in numeric/random.h.

#include <cstdint>

namespace kirofen {

// As Rnd_Draw, each value plus a random fraction rounded to N decimals;
// the results go to Rnd_Sel[1..Io] and Rnd_Tab[1][1..Io]. With Chk_Mode
// set, lblOOF(0..150) are emptied and the first 30 results written there:
// their numbers in lblOOF(1..30), their values in lblOOF(31..60).
void Rnd_Draw_Dec(std::int16_t Io, float Min, float Max, std::int16_t N);

} // namespace kirofen
