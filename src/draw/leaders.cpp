// SPDX-License-Identifier: MIT
#include "draw/leaders.h"

#include "draw/line_color.h"
#include "draw/lines.h"
#include "draw/text.h"
#include "draw/text_width.h"
#include "numeric/minmax.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace kirofen {

namespace {

// A palette number and the LineColor code that Hikidashi draws its leader line with for that
// number.
struct LeaderCode {
    int number;
    float code;
};
// Line codes by palette number; any other number draws black.
constexpr std::array<LeaderCode, 5> kLeaderCodes = {{
    {1, .9f},   // red
    {2, .09f},  // (0, 255, 0)
    {3, .009f}, // blue
    {6, .999f}, // white
    {8, .909f}, // magenta
}};

// Searches the five entries in order. For any other number it returns 0, and Set_LineColor turns a
// zero code into a black, width-1, solid pen.
float leaderCode(int number)
{
    for (const LeaderCode &entry : kLeaderCodes)
        if (entry.number == number)
            return entry.code;
    return 0;
}

// True for angles strictly between 90 and 270 or between -270 and -90, where the cosine is
// negative. Exactly 90 and 270 count as right. Angles outside -360..360 are not folded, so 500
// counts as right.
bool pointsLeft(float a)
{
    return (a > 90 && a < 270) || (a > -270 && a < -90);
}

// A fraction's parts, the narrower centred on the wider: the bar from x0
// on the line y, the denominator's reference line at y + below and the
// numerator's at y - above.
void fraction(float col, float x0, float y, float size, const QString &num, const QString &den,
              float below, float above)
{
    const float wd = L_Moji(size, den);
    const float wn = L_Moji(size, num);
    // The bar spans the wider text. For example, a 12.4 mm denominator over an 8.0 mm numerator
    // gives a 12.4 mm bar, and the numerator starts 2.2 mm in.
    const auto wb = static_cast<float>(Max2(wd, wn));
    // LineColor_N goes by the integer part of |col|, so a bold (negative) Col still finds its
    // colour.
    LineX(LineColor_N(col), x0, y, x0 + wb);
    // Equal widths take this branch, so both parts start at x0.
    if (wn <= wd) {
        Moji(col, x0, y + below, size, den);
        Moji(col, x0 + (wd - wn) / 2, y - above, size, num);
    } else {
        Moji(col, x0 + (wn - wd) / 2, y + below, size, den);
        Moji(col, x0, y - above, size, num);
    }
}

} // namespace

void Hikidashi(std::int16_t C, float X, float Y, float A, float L, float Size, const QString &Text)
{
    if (Size < 8)
        Size = 10;
    // Palette lookups take |C|. The label at the line's end is written with c, so it is never
    // bold; only the L = 0 case passes C and can print bold.
    const auto c = static_cast<std::int16_t>(std::abs(C));
    PubObj->surface().ForeColor = static_cast<ColorValue>(Color_N(c));
    if (L == 0) {
        Moji(C, X, Y, Size, Text);
    } else {
        const float xe = X + L * CosD(A);
        // Y grows downwards, so an upward angle subtracts its sine.
        const float ye = Y - L * SinD(A);
        PubObj->surface().DrawWidth = 1;
        Line_Ang(leaderCode(c), X, Y, A, L + 0.5f);
        const float w = L_Moji(Size, Text);
        if (L > 0)
            Size = -std::fabs(Size);
        // For A = 180, L = 20 from (50, 30), xe is 30 and the label ends at x = 30. Its reference
        // line lies 1 mm above the line's end.
        Moji(c, pointsLeft(A) ? xe - w : xe, ye - 1, Size, Text);
    }
    Reset_Pen();
}

void Bunsu(float Col, float X, float Y, float Size, const QString &Prefix, const QString &Num,
           const QString &Den)
{
    // An empty prefix adds no width, and L_Moji is not called for it.
    const float e = Prefix.isEmpty() ? 0 : L_Moji(Size, Prefix);
    const float h = Moji_H(Size);
    // At 10 points h is 2.2. The prefix stands 0.88 below Y, the bar starts 1.76 after it, the
    // denominator's line is at Y + 2.64 and the numerator's at Y - 1.54.
    Moji(Col, X, Y + 0.4f * h, Size, Prefix);
    fraction(Col, X + e + 0.8f * h, Y, Size, Num, Den, 1.2f * h, 0.7f * h);
}

namespace detail {

void bunsuN(float Col, float X, float Y, float Size, float Coef, const QString &Num,
            const QString &Den)
{
    const float h = Moji_H(Size);
    float x0 = X;
    // A coefficient of 0 or below is neither written nor given room, so the fraction starts at X.
    if (Coef > 0) {
        const QString t = NumText(Coef);
        Moji(Col, X, Y + 0.3f * h, Size, t);
        x0 = X + L_Moji(Size, t) + 0.5f * h;
    }
    fraction(Col, x0, Y, Size, Num, Den, 1.4f * h, 0.6f * h);
}

} // namespace detail

} // namespace kirofen
