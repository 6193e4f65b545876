// SPDX-License-Identifier: MIT
#pragma once
// The game's settings and counters that live as long as the program.

#include <cstdint>

namespace kirofen {

// Seconds between two deals.
inline float T_Wait = 0;
// Deals made in the present turn.
inline std::int16_t Deal_Count = 0;
// The colour picker's code.
inline float Sample_Color = 0;

} // namespace kirofen
