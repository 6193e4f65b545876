// SPDX-License-Identifier: MIT
#include "numeric/trig.h"

#include "numeric/angle_units.h"

#include <cmath>

namespace kirofen {

// Each turns degrees to radians with kRadPerDeg first, so SinD(30) is about 0.5.
double SinD(double A) { return std::sin(A * kRadPerDeg); }
double CosD(double A) { return std::cos(A * kRadPerDeg); }
double TanD(double A) { return std::tan(A * kRadPerDeg); }

} // namespace kirofen
