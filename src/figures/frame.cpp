// SPDX-License-Identifier: MIT
#include "figures/frame.h"

#include "draw/line_color.h"
#include "numeric/minmax.h"
#include "numeric/named_values.h"
#include "numeric/rounding.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <cmath>

namespace kirofen {

namespace {

// A figure pen's level for a digit: 256 / 9 per step, so 9 gives 256.
std::int16_t figureLevel(std::int16_t digit)
{
    return static_cast<std::int16_t>(std::lround(digit * 256.0 / 9.0));
}

// The preferred values and their upper bounds of the logarithm's fraction,
// each bound included, rounded to single as the tests compare them.
struct Preferred {
    float bound;
    float factor;
};
const Preferred kPreferred[] = {
    {static_cast<float>(std::log10(2.0)), 2.0f},
    {static_cast<float>(std::log10(2.5)), 2.5f},
    {static_cast<float>(std::log10(4.0)), 4.0f},
    {static_cast<float>(std::log10(5.0)), 5.0f},
};

} // namespace

// A scale of 0 is taken as 1, as ensureFigureScale makes it.
static float formScale() { return G_Scale == 0 ? 1.0f : G_Scale; }

void ensureFigureScale()
{
    if (G_Scale == 0)
        G_Scale = 1;
}

FormPoint figureToForm(float x, float y)
{
    const double c = CosD(G_Ang);
    const double s = SinD(G_Ang);
    const float xt = static_cast<float>(x * c - y * s);
    const float yt = static_cast<float>(x * s + y * c);
    const float scale = formScale();
    return {(G_X0 + xt) / scale, kFigureBaseY - (G_Y0 + yt) / scale};
}

FormPoint figureTextPos(float x, float y)
{
    const float scale = formScale();
    return {(G_X0 + x) / scale, kFigureBaseY - (G_Y0 + y) / scale};
}

void joinFromLastEnd(FormPoint p, ColorValue colour)
{
    Surface &s = PubObj->surface();
    s.Line(G_XEnd, G_YEnd, p.x, p.y, colour);
    s.PSet(p.x, p.y, colour);
}

void closeOutline(FormPoint p, ColorValue colour)
{
    Surface &s = PubObj->surface();
    s.Line(G_X1st, G_Y1st, p.x, p.y, colour);
    s.PSet(p.x, p.y, colour);
}

void Gg_Pen(float Code)
{
    Surface &s = PubObj->surface();
    if (const std::int16_t style = Get_Keta(Code, 5))
        s.DrawStyle = style;
    Pen_R = figureLevel(Get_Keta(Code, 1));
    Pen_G = figureLevel(Get_Keta(Code, 2));
    Pen_B = figureLevel(Get_Keta(Code, 3));
    s.DrawWidth = static_cast<int>(Max2(1, Get_Keta(Code, 4)));
}

void Gg_Reset()
{
    G_Fill = 0;
    Surface &s = PubObj->surface();
    s.DrawStyle = 0;
    s.ForeColor = static_cast<ColorValue>(Color_N(9));
    s.DrawWidth = 1;
    s.FontBold = false;
    s.FontUnderline = false;
}

void Gg_Text_Pen(float Code)
{
    ensureFigureScale();
    float b = Pround(Frac_5(std::fabs(Code)), 4);
    if (b == 0)
        b = 0.0001f;
    const bool r = Get_Keta(b, 1) > 0, g = Get_Keta(b, 2) > 0, bl = Get_Keta(b, 3) > 0;
    Surface &s = PubObj->surface();
    if (Code < 0)
        s.FontUnderline = true;
    if (Get_Keta(b, 4) > 1)
        s.FontBold = true;
    // Only whether a level is set counts, not how high it is.
    std::int16_t colour = 9;
    if (r && !g && !bl)
        colour = 1;
    else if (!r && g && !bl)
        colour = 2;
    else if (!r && !g && bl)
        colour = 3;
    else if (r && !g && bl)
        colour = 8;
    s.ForeColor = static_cast<ColorValue>(Color_N(colour));
}

float Gg_Scale(std::int16_t Mode, float W, float Mx, float H, float My)
{
    const float across = W / (190 - 5 * Mx);
    const float down = H / (140 - 5 * My);
    const float q = static_cast<float>(Max2(across, down));
    // Margins that leave no room divide by zero; a figure of no size has
    // no logarithm.
    if (std::isnan(across) || std::isnan(down) || !std::isfinite(q) || !(q > 0)) {
        Show_4V(QStringLiteral("W"), W, QStringLiteral("Mx"), Mx, QStringLiteral("H"), H,
                QStringLiteral("My"), My, QStringLiteral("Function Gg_Scale"));
        return 1;
    }
    const float g = std::log10(q);
    const float whole = std::floor(g);
    const float p = std::pow(10.0f, whole);
    const float f = g - whole;
    if (f == 0)
        return p;
    if (Mode == 0)
        return Round_Sig(std::pow(10.0, static_cast<double>(f)) * p, 3);
    for (const Preferred &step : kPreferred)
        if (f <= step.bound)
            return step.factor * p;
    return 10 * p;
}

} // namespace kirofen
