// SPDX-License-Identifier: MIT
#pragma once
// Round shapes on PubObj in millimetres, pens from LineColor codes.

namespace kirofen {

// A ring between radii Ri and Ro (a disc when Ri is 0), painted as one
// thick circle along the middle radius. A positive code adds thin black
// circles at Ro and, when Ri > 0.1, at Ri. A negative radius or Ri > Ro
// shows the two radii and ends the program.
void Draw_Ring(float Code, float X, float Y, float Ro, float Ri);
// Circle of radius R, or the arc from A0 through Sweep degrees
// (counter-clockwise on screen; 0 means a full circle). A negative code
// adds centre lines turned by A0, 2 mm beyond the circle.
void Draw_Arc(double Code, float X, float Y, float R, float A0, float Sweep);

} // namespace kirofen
