// SPDX-License-Identifier: MIT
#pragma once
// Rounding and the digits of a number, as LineColor codes, number texts,
// tables and figures need them.

#include <cstdint>

namespace kirofen {

// The fraction of a code to five decimals, cleaned of single-precision noise.
float Frac_5(double X);
// Digit N after the point (N > 0) or digit |N| before it (N < 0) of |X|.
std::int16_t Get_Keta(float X, std::int16_t N);
// Rounds half up to N decimals; N = -1 rounds like 0, -2 to tens.
float Pround(double X, std::int16_t N);
// Rounds to multiples of half a unit of the N-th decimal.
float Pround_5(double X, std::int16_t N);
// Rounds half up to N significant digits.
float Round_Sig(double X, std::int16_t N);

} // namespace kirofen
