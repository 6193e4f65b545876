// SPDX-License-Identifier: MIT
#pragma once
// Triangles given by their sides (the angle between two sides, the height
// over a side, the third side) and motion sampled at three points taken at
// equal time steps (mean speed and change of speed). Angles in degrees.

#include "numeric/number_text.h"

namespace kirofen {

// The angle between sides A and B; lengths too short or too long for a
// triangle give the nearest straight angle (0, 180; -180 when C = A + B).
// A side not above 0 ends the program.
double FNV(float A, float B, float C);
// The same on doubles, ending the program for lengths that miss a triangle
// by more than 1e-5 of the sum or difference, and for A or B of 0.
double FNV_D(double A, double B, double C);
// The height over side C; ends the program when C misses a triangle or is 0.
double FNR(AnyNumber A, AnyNumber B, AnyNumber C);
// The third side opposite the angle C between sides A and B.
double Side_3(double A, double B, double C);

// Positions 1, 2, 3 taken T apart: returns the mean speed and puts the
// change of speed per time step in Cur_Color (3 significant digits each).
// T = 0 ends the program.
float Speed_3P(float X1, float Y1, float X2, float Y2, float X3, float Y3, float T);
// For records Is..Ie of Dat_Tab (as whole numbers, 0..5000), the three
// points in fields 1..6 give the mean speed in field 7 and the change of
// speed in field 8.
void Speed_Tab(float Is, float Ie, float T);

} // namespace kirofen
