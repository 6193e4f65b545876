// SPDX-License-Identifier: MIT
#pragma once
// Sine, cosine and tangent of angles in degrees. Any integer or real
// argument converts to double exactly, so one double overload serves all.

namespace kirofen {

double SinD(double A);
double CosD(double A);
// A right angle gives a very large number, not an error.
double TanD(double A);

} // namespace kirofen
