#pragma once
// LineColor codes: a real number whose first five decimals are the red,
// green and blue levels (0-9), the pen width and the pen style; its integer
// part and sign are options for the routines that take them. Also the
// palette and the rounding helpers the codes need.

#include <cstdint>

namespace kirofen {

// Red, green and blue (0-255) of the last code given to Set_LineColor.
inline std::int16_t Pen_R = 0;
inline std::int16_t Pen_G = 0;
inline std::int16_t Pen_B = 0;

// The fraction of a code to five decimals, cleaned of single-precision noise.
float Frac_5(double X);
// Digit N after the point (N > 0) or digit |N| before it (N < 0) of |X|.
std::int16_t Get_Keta(float X, std::int16_t N);
// Sets the pen levels and PubObj's ForeColor, DrawWidth and DrawStyle.
void Set_LineColor(float Code);
// Black, not bold, not underlined, width 1, solid.
void Reset_Pen();
// Palette colour 0-11 as a colour value; black for any other number.
double Color_N(std::int16_t Number);
// A LineColor code of about the colour of a palette number.
float LineColor_N(float Number);
// Rounds half up to N decimals; N = -1 rounds like 0, -2 to tens.
float Pround(double X, std::int16_t N);
// Rounds to multiples of half a unit of the N-th decimal.
float Pround_5(double X, std::int16_t N);
// Rounds half up to N significant digits.
float Round_Sig(double X, std::int16_t N);

// The colour value of the current pen levels.
std::uint32_t PenColor();

} // namespace kirofen
