// SPDX-License-Identifier: MIT
#include "draw/text.h"

#include "draw/line_color.h"
#include "numeric/rounding.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "platform/services.h"
#include "numeric/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kirofen {

namespace {

Surface &surface() { return PubObj->surface(); }

// Returns 10 for 0 or NaN. Values beyond the float range are clamped to it, because Moji_H takes a
// float.
double effectiveSize(double size)
{
    // NaN as no size; beyond a single, the largest single, since the text
    // height is one.
    if (size == 0 || std::isnan(size))
        size = 10;
    constexpr double kLargest = std::numeric_limits<float>::max();
    size = std::clamp(size, -kLargest, kLargest);
    // The sign is lost here, so -5 prints as plain 8 points while -12 stays an underlined 12.
    if (std::fabs(size) < 8)
        size = 8;
    return size;
}

ColorValue textColor(float col)
{
    const float a = std::fabs(col);
    const float k = std::trunc(a);
    // A NaN Col also prints black.
    if (k == 0 || std::isnan(k))
        return 0; // black
    if (k < 10)
        return static_cast<ColorValue>(Color_N(static_cast<std::int16_t>(k)));
    // A colour value given directly; a negative one is taken by its size.
    return static_cast<ColorValue>(std::lround(std::min(a, float(0xFFFFFF))));
}

// Sets colour, size, underline and bold for a text; returns its cell height.
float prepareFont(float col, double size)
{
    // Moji_H resets colour, bold and underline, so it must run before they are set below.
    const float h = Moji_H(static_cast<float>(std::fabs(size)));
    Surface &s = surface();
    s.ForeColor = textColor(col);
    s.FontSize = std::fabs(size);
    s.FontUnderline = size < 0;
    s.FontBold = col < 0;
    return h;
}

void resetFontFlags()
{
    Surface &s = surface();
    // Resets to the system text colour, not to palette 9 as Reset_Pen does.
    s.ForeColor = SystemWindowText;
    s.FontUnderline = false;
    s.FontBold = false;
}

void printLine(float y, const QString &text)
{
    surface().CurrentY = y;
    surface().Print(text);
}

} // namespace

void Moji(float Col, float X, float Y, double Size, const QString &Text)
{
    Surface &s = surface();
    const double size = effectiveSize(Size);
    const double keptSize = s.FontSize, keptX = s.CurrentX, keptY = s.CurrentY;
    const float h = prepareFont(Col, size);
    s.CurrentX = X;
    // Print starts at the cell top. At 10 points h is 2.2, so Y = 50 puts the top at 47.8.
    s.CurrentY = Y - h;
    s.Print(Text);
    resetFontFlags();
    s.FontSize = keptSize;
    s.CurrentX = keptX;
    s.CurrentY = keptY;
}

float Moji_H(float S)
{
    if (S == 0)
        S = 10;
    // For S = 12 the formula gives 2.9755, rounded to 3.0. A negative S gives a negative height,
    // so callers pass |size|.
    float h = Pround(0.2675 * S - 0.2345, 1);
    // The formula would give 1.9 at 8 points and 2.4 at 10, so these two sizes are fixed at 1.8
    // and 2.2.
    if (S == 8)
        h = 1.8f;
    if (S == 10)
        h = 2.2f;
    resetFontFlags();
    return h;
}

void Moji_Next(float Col, float dY, float Size, const QString &Text)
{
    // The step comes from the size as given, before Moji turns 0 into 10.
    const float h = Moji_H(std::fabs(Size));
    // Moji_Y moves before printing, so afterwards it holds the line just written. At 10 points
    // with dY = 0 the step is 3.3.
    Moji_Y = static_cast<float>(Moji_Y + 1.5 * h + dY);
    Moji(Col, Moji_X, Moji_Y, Size, Text);
}

void Moji_Ofs(float Col, float X, float Y, double Size, const QString &Text)
{
    Surface &s = surface();
    const double size = effectiveSize(Size);
    const double keptSize = s.FontSize;
    const float h = prepareFont(Col, size);
    // CurrentX and CurrentY are not restored afterwards, so later Print calls continue from where
    // this text ended.
    s.CurrentX = X - 4;
    s.CurrentY = Y - h - 4;
    s.Print(Text);
    resetFontFlags();
    s.FontSize = keptSize;
}

void Print_Val(float Y, const QString &Name, float V)
{
    // The text starts at the surface's current CurrentX; only CurrentY is set.
    printLine(Y, Name + QStringLiteral(" = ") + Str(V));
}

void Print_Val2(float Y, const QString &Name1, float V1, const QString &Name2, float V2)
{
    printLine(Y, Name1 + QStringLiteral(" = ") + Str(V1) + QStringLiteral("   ") + Name2
                     + QStringLiteral(" = ") + Str(V2));
}

void Print_Val3(float Y, const QString &Name1, float V1, const QString &Name2, float V2,
                const QString &Name3, float V3)
{
    // Unlike Print_Val and Print_Val2, each name here is followed by a blank, not by " = ".
    printLine(Y, Name1 + QLatin1Char(' ') + Str(V1) + QStringLiteral("   ") + Name2
                     + QLatin1Char(' ') + Str(V2) + QStringLiteral("   ") + Name3
                     + QLatin1Char(' ') + Str(V3));
}

void Print_nCALC(float Y) { printLine(Y, QStringLiteral("nCALC = ") + Str(nCALC)); }

} // namespace kirofen
