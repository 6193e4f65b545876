// SPDX-License-Identifier: MIT
#pragma once
// Figure segments: the segment primitive Gi with its decorations and its
// chaining into closed outlines, the arrow head, and small routines built
// on Gi. Points and lengths in figure units, angles in degrees.
//
// Typ of Gi (integer part of |Code|: 1-8, 11, 12, 21, 22). Units digit:
// 1 plain; 2 first a join from the last end point (G_XEnd, G_YEnd);
// 3 / 4 an arrow head at the start / end pointing away; 5 both outwards;
// 6 both inwards; 7 a 2 mm stub beyond the end; 8 stubs beyond both ends.
// Tens digit: 1 the start opens an outline (G_X1st, G_Y1st); 2 after
// drawing, a closing line from the outline's first point to the end.
// Segments and arcs (Gc) mix in one outline.

namespace kirofen {

// Segment (X1, Y1)-(X2, Y2) with its end dot, decorated by Typ; leaves
// its end in G_XEnd, G_YEnd. Any other Typ ends the program.
void Gi(float Code, float X1, float Y1, float X2, float Y2);
// Arrow head with its tip at (X, Y) pointing in direction D, and a stem
// behind it. The integer part (floor) of Code is the head length in mm,
// 0 meaning 2.8; a negative length turns the head round. A negative Stem
// is as long as the head; a head longer than a stem of 0 or more gets a
// 2.8 mm stem.
void Gg_Arrow(float Code, float X, float Y, float D, float Stem);
// A black dot of width 1 at (X, Y), which becomes the last end point.
void Gg_Dot(float X, float Y);
// A line from the last end point to (X, Y) in the code's pen.
void Gg_LineTo(float Code, float X, float Y);
// Gi from (X, Y) towards A degrees, length L; leaves the pen levels at
// 256 (white) and the width at 1.
void Gi_Ang(float Code, float X, float Y, float A, float L);
// Four rays of length L from (X, Y) at A, A + 90, A + 180 and A + 270.
void Gg_Cross(float Code, float X, float Y, float A, float L);

} // namespace kirofen
