// SPDX-License-Identifier: MIT
#pragma once
// Dimension lines: two extension lines with 2 mm stubs, the dimension
// line with its arrow heads, and a label of a text and the measured
// distance.
//
// Kind by T = floor(Code): 2 horizontal, label left of the left point when
// it does not fit; 3 or less (1 usual) horizontal, label to the right; 4
// aligned, no label; 7 vertical, label below the lower point; 5 or more (6
// usual) vertical, label above the upper point. Vertical kinds (|Code| >
// 5) run from the lower point to the upper one.
//
// H places the dimension line (a Y for horizontal kinds, an X for vertical
// ones, a distance for the aligned kind); Side moves it in steps of 5 mm
// (-1 gives 6 mm the other way), or for the aligned kind turns the
// extension lines by Side degrees from 90. |Keta| decimals of the value; a
// negative Keta leaves the value out. The fraction of the code is the pen;
// the label is red, green or blue by the first three decimals (the last
// set wins) and bold for a wide or styled pen.

#include <QString>
#include <cstdint>

namespace kirofen {

// The points and line positions Gnn dimensions.
inline float X1n = 0;
inline float Y1n = 0;
inline float X2n = 0;
inline float Y2n = 0;
inline float X3n = 0; // X of a vertical dimension line
inline float Y3n = 0; // Y of a horizontal dimension line

// A dimension between (X1, Y1) and (X2, Y2). A vertical distance that
// rounds to 0 draws nothing.
void Gn(float Code, float X1, float Y1, float X2, float Y2, float H, float Side,
        const QString &Text, std::int16_t Keta);
// Gn with X1n ... Y3n: T 1-3 horizontal at Y3n, 6-8 vertical at X3n, any
// other T nothing. Both X or both Y 0 show the four values and end the
// program.
void Gnn(float Code, float Side, const QString &Text, std::int16_t Keta);

} // namespace kirofen
