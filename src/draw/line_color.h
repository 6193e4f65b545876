// SPDX-License-Identifier: MIT
#pragma once
// LineColor codes: a real number whose first five decimals are the red,
// green and blue levels (0-9), the pen width and the pen style; its integer
// part and sign are options for the routines that take them. Also the
// palette numbers.

#include "platform/color.h"

#include <cstdint>

namespace kirofen {

// Red, green and blue (0-255) of the last code given to Set_LineColor.
inline std::int16_t Pen_R = 0;
inline std::int16_t Pen_G = 0;
inline std::int16_t Pen_B = 0;

// Sets the pen levels and PubObj's ForeColor, DrawWidth and DrawStyle.
void Set_LineColor(float Code);
// Black, not bold, not underlined, width 1, solid.
void Reset_Pen();
// Palette colour 0-11 as a colour value; black for any other number.
double Color_N(std::int16_t Number);
// A LineColor code of about the colour of a palette number.
float LineColor_N(float Number);

// The colour value of the current pen levels.
ColorValue PenColor();

} // namespace kirofen
