// SPDX-License-Identifier: MIT
#pragma once
// Closed shapes of figures: turned rectangles, profiles from rows of the
// point table, and broad arrows.
//
// Typ of Gs, digits of the integer part of |Code|. Units: (X, Y) is 1 the
// first corner C1, 2 the middle of side C1-C4, 3 the centre. Tens: 0
// outline in the code's pen (rounded corners when Rc is not 0); 1 filled,
// no edges; 4 filled, all edges black; 5 / 6 / 7 / 8 filled, edge C4-C1 /
// C1-C2 / C2-C3 / C3-C4 black; 9 filled, edges C1-C2 and C3-C4 black.
// A negative code adds centre lines. With J the rectangle's angle,
// C2 = C1 + W (cos J, sin J), C4 = C1 + H (-sin J, cos J), C3 opposite C1.
//
// Typ of Gg_Poly, K = integer part of |Code| (1 if below): 1 the polyline
// of the rows; 2 and its mirror image (y -> -y); 3 and lines joining each
// point to its mirror; 4 and, for each point, lines to (x, z) and from the
// mirror point to (x, -z), z in column 3. A negative code adds the axis.

#include <array>
#include <cstdint>

namespace kirofen {

// Corners of the last rectangle Gs drew, figure units: elements 1-4 are
// C1-C4, 6 the smallest and 7 the largest of the four.
inline std::array<float, 501> Gs_X{};
inline std::array<float, 501> Gs_Y{};

// Rectangle W along angle A by H, corner radius Rc. Units digits other
// than 1-3 and tens digits 2 and 3 end the program. A corner radius above
// half a side is taken as half that side.
void Gs(float Code, float X, float Y, float A, float W, float H, float Rc);
// The shape of rows I1 to I2 of Pnt_Tab (x in column 1, y in 2, z in 3)
// turned by A about (X, Y); clears column 3 of those rows. Rows outside
// 0-200 show I1 and I2 and end the program.
void Gg_Poly(float Code, float X, float Y, float A, std::int16_t I1, std::int16_t I2);
// Broad arrow with its tip at (X, Y) pointing in direction A: head G mm
// long and 2G wide (G the integer part of |Code|, 3 if 0), shaft 0.8G
// wide, max(G, L) mm long overall. Built in rows 0-8 of Pnt_Tab.
void Gg_Block_Arrow(float Code, float X, float Y, float A, float L);

} // namespace kirofen
