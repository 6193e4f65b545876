// SPDX-License-Identifier: MIT
#pragma once
// Values that routines of several layers hand to one another: positions,
// and a scratch point and colour.

#include <array>

namespace kirofen {

// Point lists: the game keeps the centres of its reference (0) and targets
// here; point-list routines write their results here.
inline std::array<float, 1001> Pos_X{};
inline std::array<float, 1001> Pos_Y{};
// A scratch point and colour code.
inline float Cur_X = 0;
inline float Cur_Y = 0;
inline float Cur_Color = 0;

} // namespace kirofen
