// SPDX-License-Identifier: MIT
#pragma once
// Figure circles and arcs. Gc draws a circle, an arc from A0 through Sweep
// degrees (counter-clockwise positive; |Sweep| >= 360 a full circle), a
// filled disc or sector, arrow heads along the arc, a centre cross, and
// chains into closed outlines as Gi does.
//
// Typ of Gc, from the digits of the integer part of |Code|: units and
// tens as 10 x tens + units, one of 1-6, 11, 12, 21, 22. Units: 1 plain;
// 2 first a join from the last end point; 3 / 4 an arrow head at the start
// / end pointing away along the tangent; 5 both; 6 both pointing into the
// arc, each with a tail of 5 figure units. Tens: 1 opens an outline, 2
// closes it after drawing. Hundreds: 1 filled in the pen colour, 2 filled
// and outlined in black (arc and, for a sector, both radii). The units'
// decorations and the join apply only to an arc neither full nor filled.
// A negative code adds a black centre cross turned by A0.

namespace kirofen {

// Circle or arc of radius R about (X, Y). A negative R or another Typ ends
// the program.
void Gc(float Code, float X, float Y, float R, float A0, float Sweep);
// The arc from point 1 through point 2 to point 3. Leaves in row 0 of
// Pnt_Tab: (0) 1 if the points run counter-clockwise, else -1; (1, 2) the
// centre; (3) the radius; (4, 5, 6) the directions from the centre to the
// three points. Points on one straight line give the segment from point 1
// to point 3 with Gi instead, and leave the row alone.
void Gc_3P(float Code, float X1, float Y1, float X2, float Y2, float X3, float Y3);

// The sweep from angle `from` to angle `to` (degrees) of an arc that turns
// counter-clockwise (direction 1, the sweep made positive by a turn) or
// clockwise (-1, made negative); any other direction leaves to - from.
float arcSweep(float from, float to, float direction);

} // namespace kirofen
