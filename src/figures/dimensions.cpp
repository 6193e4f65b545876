// SPDX-License-Identifier: MIT
#include "figures/dimensions.h"

#include "figures/frame.h"
#include "figures/segments.h"
#include "figures/texts.h"
#include "numeric/minmax.h"
#include "numeric/named_values.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace kirofen {

namespace {

// Below this many mm between the points the arrow heads point inwards.
constexpr float kInwardBelowMm = 8;
constexpr float kSideStepMm = 5;

// Only blanks, as a label's text is trimmed.
QString trimBlanks(const QString &text)
{
    int first = 0, last = static_cast<int>(text.size());
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The label's colour and boldness from the code's fraction.
void labelPen(float Code)
{
    float f = Pround(Frac_5(std::fabs(Code)), 5);
    if (f == 0)
        f = 0.0001f;
    Surface &s = PubObj->surface();
    if (Get_Keta(f, 1) > 0)
        s.ForeColor = 255;
    if (Get_Keta(f, 2) > 0)
        s.ForeColor = 65280;
    if (Get_Keta(f, 3) > 0)
        s.ForeColor = 16711680;
    s.FontBold = Get_Keta(f, 4) + Get_Keta(f, 5) / 10.0f > 1;
}

} // namespace

void Gn(float Code, float X1, float Y1, float X2, float Y2, float H, float Side,
        const QString &Text, std::int16_t Keta)
{
    ensureFigureScale();
    const float t = std::floor(Code);
    if (std::fabs(Code) > 5 && Y1 >= Y2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    Gg_Pen(Code);
    const float r = Pround(Frac_5(std::fabs(Code)), 4);
    Surface &s = PubObj->surface();
    const float cw = static_cast<float>(1.1 * (0.05 + 0.175 * s.FontSize));
    const bool horizontal = t <= 3, vertical = t >= 5;
    const std::int16_t decimals = static_cast<std::int16_t>(std::abs(Keta));

    float d = 0, v = 0;
    if (horizontal) {
        d = std::fabs(X2 - X1);
        v = Pround(d, decimals);
    } else if (vertical) {
        d = std::fabs(Y2 - Y1);
        v = Pround(d, decimals);
        if (v == 0) {
            // Nothing to dimension; the pen goes back all the same.
            Gg_Reset();
            return;
        }
    }

    QString label = trimBlanks(Text);
    if (Keta >= 0)
        label += v == 0 ? QStringLiteral("0") : QLatin1Char(' ') + PlainDecimal(v);
    const float tw = cw * static_cast<float>(label.size());

    const float g = G_Scale;
    float p = H;
    if (Side < 0)
        p = H + (kSideStepMm * Side - 1) * g;
    else if (Side > 0)
        p = H + kSideStepMm * Side * g;

    if (horizontal) {
        Gi(7 + r, X1, Y1, X1, p);
        Gi(7 + r, X2, Y2, X2, p);
        Gi(kInwardBelowMm * g > d ? 6 + r : 5 + r, X1, p, X2, p);
        float lb = p + 0.5f * g;
        float mx;
        if (d > (tw + 1) * g) {
            mx = static_cast<float>(Min2(X1, X2)) + d / 2 - g * (tw + 0.5f) / 2;
            if (d < (tw + 8) * g)
                lb = p + 0.9f * g;
        } else if (t == 2) {
            mx = static_cast<float>(Min2(X1, X2)) - (tw + 2.5f) * g;
            Gi(4 + r, mx, p, X1, p);
        } else {
            mx = static_cast<float>(Max2(X1, X2)) + 4.5f * g;
            Gi(3 + r, X2, p, mx + g * tw, p);
        }
        const FormPoint at = figureTextPos(mx, lb);
        s.CurrentX = at.x;
        s.CurrentY = at.y - 3;
        labelPen(Code);
        s.Print(label);
    } else if (vertical) {
        Gi(7 + r, X1, Y1, p, Y1);
        Gi(7 + r, X2, Y2, p, Y2);
        Gi(kInwardBelowMm * g >= d ? 6 + r : 5 + r, p, Y1, p, Y2);
        float mx = p - 0.2f * g;
        float ny;
        if (d >= (tw + 1) * g) {
            ny = Y1 + d / 2 - g * (tw + 0.1f) / 2;
            if (d < (tw + 8) * g)
                mx = p - 0.9f * g;
        } else if (t == 7) {
            ny = Y1 - (tw + 2.9f) * g;
            Gi(4 + r, p, ny, p, Y1);
        } else {
            Gi(3 + r, p, Y2, p, Y2 + (tw + 5) * g);
            ny = Y2 + 4 * g;
        }
        labelPen(Code);
        Tate_Moji(mx, ny, Text, Keta < 0 ? 0 : v);
    } else {
        const float j = 90 + Side;
        const float ox = static_cast<float>(X1 + H * CosD(j)), oy = static_cast<float>(Y1 + H * SinD(j));
        const float qx = static_cast<float>(X2 + H * CosD(j)), qy = static_cast<float>(Y2 + H * SinD(j));
        Gi(7 + r, X1, Y1, ox, oy);
        Gi(7 + r, X2, Y2, qx, qy);
        Gi(5 + r, ox, oy, qx, qy);
    }
    Gg_Reset();
}

void Gnn(float Code, float Side, const QString &Text, std::int16_t Keta)
{
    if ((X1n == 0 && X2n == 0) || (Y1n == 0 && Y2n == 0))
        RefuseValues({{QStringLiteral("X1n"), X1n}, {QStringLiteral("X2n"), X2n}, {QStringLiteral("X3n"), X3n},
                      {QStringLiteral("Y3n"), Y3n}},
                     QStringLiteral("Sub Gnn"));
    const float t = std::floor(Code);
    if (t >= 1 && t <= 3)
        Gn(Code, X1n, Y1n, X2n, Y2n, Y3n, Side, Text, Keta);
    else if (t >= 6 && t <= 8)
        Gn(Code, X1n, Y1n, X2n, Y2n, X3n, Side, Text, Keta);
}

} // namespace kirofen
