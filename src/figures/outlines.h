// SPDX-License-Identifier: MIT
#pragma once
// Outlines of circular arcs joined by their common tangents, chained as Gc
// chains them: a belt around circles and rounded corners (Draw_R), a
// polygon with rounded corners (Draw_C), and two small circles joined
// inside a large one (Draw_3C).
//
// Rows iStart to iEnd of Pnt_Tab (column, row) give the shape in its own
// axes, in outline order; the shape is turned by A about (X, Y). Both
// routines work on copies of the rows with the cyclic neighbours in the
// rows just before and after, all within rows 0-100, so 1 <= iStart and
// iEnd <= 99.
//
// Draw_R reads: 0 the side flag (1 the outline passes the circle counter-
// clockwise, -1 clockwise, 0 a corner point); 1, 2 the centre or corner;
// 3 the radius, or the corner's rounding radius. It writes: 4, 5 and 6, 7
// the placed centre of the row's circle (for a corner, of its rounding
// circle); 8 the entry angle; 9 the sweep (counter-clockwise positive);
// 10 the exit angle. With two rows both flags become 1.
//
// Draw_C reads the corner from 1, 2 and its rounding radius from 3, and
// writes the placed arc centre to 6, 7, its start angle to 8 and its sweep
// to 9. Each corner is also recorded in Rnd_Tab (line, k): line 0 of entry
// 0 the count; for the k-th corner 0 k; 1, 2 the corner; 3, 4 the previous
// point; 5, 6 the next; 7 the bisector; 8 the half angle; 9 the turning
// sign; 10 the radius; 11 the distance from the corner to the arc centre;
// 12-15 its columns 6-9.
//
// The fraction of the code is the pen of all arcs and joins.

#include <cstdint>

namespace kirofen {

// 1 after a Draw_3C that drew nothing, 0 after one that drew its outline.
inline std::int16_t Blend_NG = 0;

// The closed outline around the circles and corners of rows iStart to
// iEnd; one row is a full circle (a negative code adds its centre cross).
// A range outside 1-99 or reversed shows both ends and returns. Circles
// that reach their neighbouring corner, corners on their neighbour,
// corners whose edges double back, rows with the same centre as the row
// before, and side flags other than -1, 0, 1 show the row and end the
// program, with nothing drawn.
void Draw_R(float Code, float X, float Y, float A, std::int16_t iStart, std::int16_t iEnd);
// The polygon through the corners of rows iStart to iEnd with rounded
// corners: closed for a positive code, without the edge from the last
// corner back to the first for a negative one, without the last corner
// for 0. One row is a circle, two rows are Draw_R's belt. A range outside
// 1-99 or reversed shows both ends and ends the program.
void Draw_C(float Code, float X, float Y, float A, std::int16_t iStart, std::int16_t iEnd);
// The outline from circle 1 to circle 2, both inside circle 0 and raised
// to touch it: the arc of circle 1, its tangent, then the arc of circle 0
// or a blend circle of half circle 0's radius, the tangent to circle 2 and
// its arc. Circles in the same direction from P0 print both directions at
// form Y 55 and 60; a circle centred on P0 draws nothing; both leave
// Blend_NG 1. With Chk_Mode set, the construction is drawn first.
void Draw_3C(float Code, float X0, float Y0, float R0, float X1, float Y1, float R1, float X2,
             float Y2, float R2);

} // namespace kirofen
