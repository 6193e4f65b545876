// SPDX-License-Identifier: MIT
#pragma once
// Straight-line primitives on PubObj in millimetres: rules, segments that
// build closed polylines, rays by angle, centre crosses and boxes. Each
// takes its pen from a LineColor code and leaves the pen reset, except
// Line_V, which draws with the pen as it stands.

#include <array>

namespace kirofen {

// Element 0: first point of the polyline being drawn; element 1: last point
// of the last closed one.
inline std::array<float, 2> Poly_X{};
inline std::array<float, 2> Poly_Y{};

// Horizontal line (X1, Y)-(X2, Y).
void LineX(float LineColor, float X1, float Y, float X2);
// Vertical line (X, Y1)-(X, Y2).
void LineY(float LineColor, float X, float Y1, float Y2);
// Segment with a dot at its end. Integer part 11 starts a polyline, 22 ends
// it and closes it back to the start, 2 first joins the end of the last
// closed polyline to (X1, Y1).
void Line_XY(float LineColor, float X1, float Y1, float X2, float Y2);
// Ray from (X, Y) at A degrees (counter-clockwise on screen), length L.
void Line_Ang(float LineColor, float X, float Y, float A, float L);
// Four rays at A, A + 90, A + 180 and A + 270: a cross of half-length L.
void Line_Cross(float LineColor, float X, float Y, float A, float L);
// Vertical line in the current ForeColor and pen.
void Line_V(float X, float Y1, float Y2);
// Box W x H. Units digit of the integer part: anchor (1 top-left corner,
// 2 middle of the left edge, 3 centre); tens digit: 0 outline in the code's
// pen, 1 filled, 4 filled with a black outline, 5/6/7/8 filled with a black
// top/left/bottom/right edge, 9 filled with black top, left and bottom
// edges. 0 counts as 11; a negative code adds centre lines; a non-zero Rsv
// draws nothing.
void Draw_Box(float Code, float X, float Y, float Rsv, float W, float H);

// Retired: draw nothing and tell the caller to use LineX / LineY.
void Line_X(float, float, float, float);
void Line_Y(float, float, float, float);

} // namespace kirofen
