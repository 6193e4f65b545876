// SPDX-License-Identifier: MIT
#include "figures/segments.h"

#include "draw/line_color.h"
#include "figures/frame.h"
#include "numeric/angles.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kirofen {

namespace {

constexpr std::array<float, 12> kGiTyps = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 21, 22};

// The arrow head's radians per degree, a little short of pi / 180; the
// head's barbs lie 0.15 rad either side of its back.
constexpr float kArrowRadPerDeg = 0.01745f;
constexpr float kBarbAngle = 0.15f;
constexpr float kDefaultHeadMm = 2.8f;
// Where the filling lines from the tip meet the back edge, as fractions
// of the way between the barbs' ends.
constexpr std::array<float, 5> kHeadFill = {1.f / 8, 1.f / 4, 5.f / 8, 3.f / 4, 7.f / 8};

constexpr float kStubMm = 2;

// 2 mm on from b, away from a; a segment of no length has no direction
// and gets no stub.
void stub(FormPoint a, FormPoint b, ColorValue colour)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0))
        return;
    PubObj->surface().Line(b.x, b.y, b.x + kStubMm * dx / length, b.y + kStubMm * dy / length,
                           colour);
}

// A segment in figure units and on the form.
struct Segment {
    float X1, Y1, X2, Y2;
    FormPoint start, end;
};

// The join, arrow heads or stubs of a segment's units digit; the heads
// take arrowPen.
void decorate(int units, float arrowPen, const Segment &g, ColorValue pen)
{
    // The figure direction from the start to the end.
    const float dir = units >= 3 && units <= 6 ? static_cast<float>(Dir_2P(g.X1, g.Y1, g.X2, g.Y2)) : 0;
    switch (units) {
    case 2:
        joinFromLastEnd(g.start, pen);
        break;
    case 3:
        Gg_Arrow(arrowPen, g.X1, g.Y1, dir + 180, 0);
        break;
    case 4:
        Gg_Arrow(arrowPen, g.X2, g.Y2, dir, 0);
        break;
    case 5:
        Gg_Arrow(arrowPen, g.X1, g.Y1, dir + 180, 0);
        Gg_Arrow(arrowPen, g.X2, g.Y2, dir, 0);
        break;
    case 6:
        Gg_Arrow(arrowPen, g.X2, g.Y2, dir + 180, 0);
        Gg_Arrow(arrowPen, g.X1, g.Y1, dir, 0);
        break;
    case 7:
        stub(g.start, g.end, pen);
        break;
    case 8:
        stub(g.end, g.start, pen);
        stub(g.start, g.end, pen);
        break;
    default:
        break;
    }
}

} // namespace

void Gi(float Code, float X1, float Y1, float X2, float Y2)
{
    ensureFigureScale();
    const float a = std::fabs(Code);
    Gg_Pen(Code);
    const float arrowPen = Pround(Frac_5(a), 4);
    const float typ = std::trunc(a);
    if (std::find(kGiTyps.begin(), kGiTyps.end(), typ) == kGiTyps.end())
        Refuse(QStringLiteral("Abs(Yyp) = 1～8 ,11,12,21,22      now Typ = ") + NumText(Code),
               QStringLiteral(" Sub Gi"));
    const std::int16_t units = Get_Keta(a, -1);
    const std::int16_t tens = Get_Keta(a, -2);

    Surface &s = PubObj->surface();
    const FormPoint start = figureToForm(X1, Y1);
    if (tens == 1) {
        G_X1st = start.x;
        G_Y1st = start.y;
    }
    const FormPoint end = figureToForm(X2, Y2);
    const ColorValue pen = PenColor();
    s.Line(start.x, start.y, end.x, end.y, pen);
    s.PSet(end.x, end.y, pen);

    decorate(units, arrowPen, {X1, Y1, X2, Y2, start, end}, pen);
    G_XEnd = end.x;
    G_YEnd = end.y;
    if (tens == 2)
        closeOutline(end, pen);
    Gg_Reset();
}

void Gg_Arrow(float Code, float X, float Y, float D, float Stem)
{
    if (G_Scale <= 0)
        G_Scale = 1;
    Gg_Pen(Code);
    const float c = Pround(Frac_5(std::fabs(Code)), 4);
    const float k = std::floor(Code);
    const float head = k != 0 ? k * G_Scale : kDefaultHeadMm * G_Scale;
    if (Stem < 0)
        Stem = head;
    if (Stem >= 0 && head > Stem)
        Stem = kDefaultHeadMm * G_Scale;
    const float t = kArrowRadPerDeg * (D + 180);
    const float px = X + head * std::cos(t - kBarbAngle), py = Y + head * std::sin(t - kBarbAngle);
    const float qx = X + head * std::cos(t + kBarbAngle), qy = Y + head * std::sin(t + kBarbAngle);
    const float pen = 1 + c;
    Gi(pen, X, Y, px, py);
    Gi(pen, px, py, qx, qy);
    Gi(pen, qx, qy, X, Y);
    for (const float f : kHeadFill)
        Gi(pen, X, Y, px + f * (qx - px), py + f * (qy - py));
    Gi(pen, X, Y, X + Stem * std::cos(t), Y + Stem * std::sin(t));
    Gg_Reset();
}

void Gg_Dot(float X, float Y) { Gi(1.0001f, X, Y, X, Y); }

void Gg_LineTo(float Code, float X, float Y) { Gi(2 + Frac_5(Code), X, Y, X, Y); }

void Gi_Ang(float Code, float X, float Y, float A, float L)
{
    Gi(Code, X, Y, static_cast<float>(X + L * CosD(A)), static_cast<float>(Y + L * SinD(A)));
    PubObj->surface().DrawWidth = 1;
    Pen_R = Pen_G = Pen_B = 256;
}

void Gg_Cross(float Code, float X, float Y, float A, float L)
{
    ensureFigureScale();
    const float t = 1 + Pround(Frac_5(std::fabs(Code)), 4);
    for (int quarter = 0; quarter < 4; ++quarter)
        Gi_Ang(t, X, Y, A + 90 * quarter, L);
}

} // namespace kirofen
