// SPDX-License-Identifier: MIT
#pragma once
// Straight lines through two points: slope and intercept, the intersection
// of two lines, the distance of a point from a line (plain and signed) and
// the normal pointing away from a point. Y points up, directions are in
// degrees as the angle functions give them.

#include <array>

namespace kirofen {

// The point table, Pnt_Tab[line][point]: for a list of points line 1 holds
// the X and line 2 the Y of each point. Point 0 holds the results of
// Chokusen (slope, intercept) and Kouten (the intersection).
inline constexpr int kPntTabLastPoint = 1000;
inline std::array<std::array<float, kPntTabLastPoint + 1>, 101> Pnt_Tab{};
// The last intersection Kouten found.
inline float Kouten_X = 0;
inline float Kouten_Y = 0;

// The line y = a x + b through two points: a to Pnt_Tab[1][0], b to
// Pnt_Tab[2][0]. A vertical line has no such equation: it says so and
// leaves Pnt_Tab alone.
void Chokusen(float X1, float Y1, float X2, float Y2);
// The intersection of the line through points 1 and 2 with the line through
// points 3 and 4, to point 0 of Pnt_Tab, Kouten_X/Y and Cur_X/Y. Parallel
// lines, or a line given by one point twice, end the program, each with a
// message of its own.
void Kouten(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4);
// Distance of point 3 from the line through points 1 and 2 (from point 1
// when those two are the same point).
double Dist_PL(float X1, float Y1, float X2, float Y2, float X3, float Y3);
// The same, positive when point 3 lies left of the way from point 1 to
// point 2 (counter-clockwise from it), negative to the right.
float Dist_PL_S(float X1, float Y1, float X2, float Y2, float X3, float Y3);
// The normal of the line from point 1 to point 2 on the side away from
// point 3, not folded into 0..360 (-90 to below 450).
double Dir_Norm(float X1, float Y1, float X2, float Y2, float X3, float Y3);

} // namespace kirofen
