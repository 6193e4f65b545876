// SPDX-License-Identifier: MIT
#pragma once
// A run of points of Pnt_Tab turned about the origin into Pos_X and Pos_Y.

#include <cstdint>

namespace kirofen {

// Points Imin..Imax of Pnt_Tab (X in line 1, Y in line 2) turned
// counter-clockwise by A degrees, into Pos_X and Pos_Y at the same indexes;
// other entries stay. Fewer than two points, or points outside 0..1000,
// end the program.
void Change_XY_A(std::int16_t Imin, std::int16_t Imax, float A);

} // namespace kirofen
