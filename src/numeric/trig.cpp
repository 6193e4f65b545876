#include "numeric/trig.h"

#include <cmath>

namespace kirofen {

namespace {

// Deliberately this literal, a little under pi / 180: the drawings' last
// digits (cosine of 90 degrees about 2.6e-14, not 0) follow from it.
constexpr double kRadPerDeg = 0.017453292519943;

} // namespace

double SinD(double A) { return std::sin(A * kRadPerDeg); }
double CosD(double A) { return std::cos(A * kRadPerDeg); }
double TanD(double A) { return std::tan(A * kRadPerDeg); }

} // namespace kirofen
