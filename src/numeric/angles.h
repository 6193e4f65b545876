// SPDX-License-Identifier: MIT
#pragma once
// Angles in degrees, from the positive X axis towards the positive Y axis:
// directions of points and lines (0 to below 360 unless said otherwise),
// points turned about the origin, the arc sine and cosine with their
// argument checks, and the distance of two points.

#include "numeric/number_text.h"

#include <optional>

namespace kirofen {

float Dist_2P(float X1, float Y1, float X2, float Y2);

// (X, Y) turned counter-clockwise by Ang degrees about the origin.
float Rot_X(float X, float Y, double Ang);
float Rot_Y(float X, float Y, double Ang);
// Both at once, in place, from the values before the call.
void Rot_Pnt(float &X, float &Y, float Ang);

// The coordinates of (X, Y) in axes turned counter-clockwise by Ang
// degrees; 0 for the origin.
float Axis_X(float X, float Y, float Ang);
float Axis_Y(float X, float Y, float Ang);

// Direction of the point (X, Y), 0 to below 360 (computed in single
// precision, so a point just below the positive X axis gives 360). The
// origin ends the program.
double AtnD(double X, double Y);
// Direction of the line from point 1 to point 2; 0 for two equal points.
double Dir_2P(double X1, double Y1, double X2, double Y2);
double Dir_2P_R8(double X1, double Y1, double X2, double Y2);
// As AtnD, except on the Y axis: 90 above, -90 below, 0 at the origin.
double Dir_XY(float X, float Y);
// The counter-clockwise angle at point 0 from the ray to point 2 to the
// ray to point 1, 0 to below 360.
float Ang_3P(float X1, float Y1, float X0, float Y0, float X2, float Y2);

// Arc sine and cosine, in radians and in degrees. An argument outside -1..1
// ends the program (AcsD takes 1 to below 1.00001 as 1). Note Acs(-1) is
// -pi and AcsD(-1) is -180: the half turn with a minus sign.
double Asn(float X);
double Acs(AnyNumber X);
double AsnD(AnyNumber X);
double AcsD(AnyNumber X);

// The start angle A of a bracket of height H over base B with C: returns
// A and sets Out to 360 - 2A. H or B not above 0: shows them, returns no
// value and leaves Out alone.
std::optional<float> A_Start_Bra(float H, float B, float C, float &Out);

} // namespace kirofen
