// SPDX-License-Identifier: MIT
#include "draw/line_color.h"

#include "numeric/rounding.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <array>
#include <cmath>

namespace kirofen {

namespace {

// Palette number and the LineColor code that LineColor_N returns for it.
struct PaletteCode {
    int number;
    float code;
};
constexpr std::array<PaletteCode, 7> kPaletteCodes = {{
    {1, .9f}, {2, .07f}, {3, .009f}, {4, .099f}, {8, .909f}, {10, .99f}, {11, .555f},
}};

// Scales a digit 0-9 to 0-255 and rounds it. 9 gives 255; 5 gives 141.67, rounded to 142.
std::int16_t level(std::int16_t digit)
{
    return static_cast<std::int16_t>(std::lround(255.0 * digit / 9.0));
}

} // namespace

ColorValue PenColor() { return RGB(Pen_R, Pen_G, Pen_B); }

void Set_LineColor(float Code)
{
    const float b = Frac_5(Code);
    Surface &s = PubObj->surface();
    // A zero code resets to black, width 1 and solid. For example, 0.90021 gives red 255, green 0,
    // blue 0, width 2 and style 1.
    if (b == 0) {
        Pen_R = Pen_G = Pen_B = 0;
        s.DrawWidth = 1;
        s.DrawStyle = 0;
    } else {
        Pen_R = level(Get_Keta(b, 1));
        Pen_G = level(Get_Keta(b, 2));
        Pen_B = level(Get_Keta(b, 3));
        // A width digit of 0 still gives width 1.
        s.DrawWidth = std::max<int>(1, Get_Keta(b, 4));
        // A style digit of 0 leaves the surface's current DrawStyle as it is.
        if (const std::int16_t style = Get_Keta(b, 5))
            s.DrawStyle = style;
    }
    // Both branches end here, so ForeColor always matches Pen_R, Pen_G and Pen_B.
    s.ForeColor = PenColor();
}

void Reset_Pen()
{
    Surface &s = PubObj->surface();
    s.ForeColor = static_cast<ColorValue>(Color_N(9));
    s.FontBold = false;
    s.FontUnderline = false;
    s.DrawWidth = 1;
    s.DrawStyle = 0;
}

// The range comes from Palette's size. A negative number or one past the end gives 0, which is
// black.
double Color_N(std::int16_t Number)
{
    if (Number < 0 || Number >= static_cast<int>(Palette.size()))
        return 0;
    return Palette[static_cast<std::size_t>(Number)];
}

float LineColor_N(float Number)
{
    // Far past the palette (NaN too): no colour of it.
    if (!(std::fabs(Number) < 1000))
        return 0.0f;
    // Only the integer part of the magnitude counts, so -1.5, 1 and 1.99 all give .9f.
    const int n = static_cast<int>(std::trunc(std::fabs(Number)));
    for (const PaletteCode &entry : kPaletteCodes)
        if (entry.number == n)
            return entry.code;
    return 0.0f;
}

} // namespace kirofen
