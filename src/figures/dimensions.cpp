// SPDX-License-Identifier: MIT
#include "figures/dimensions.h"

#include "figures/frame.h"
#include "figures/segments.h"
#include "figures/texts.h"
#include "numeric/minmax.h"
#include "numeric/named_values.h"
#include "numeric/blanks.h"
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

// The label's colour and boldness from the code's fraction.
void labelPen(float Code)
{
    float f = Pround(Frac_5(std::fabs(Code)), 5);
    if (f == 0)
        f = 0.0001f;
    Surface &s = PubObj->surface();
    if (Get_Keta(f, 1) > 0)
        s.ForeColor = colors::Red;
    if (Get_Keta(f, 2) > 0)
        s.ForeColor = colors::LightGreen;
    if (Get_Keta(f, 3) > 0)
        s.ForeColor = colors::Blue;
    s.FontBold = Get_Keta(f, 4) + Get_Keta(f, 5) / 10.0f > 1;
}

// A dimension as it is drawn: its two points (the lower first for a
// vertical one), its kind (the integer part of the code), the pen passed
// on to its segments, the distance it measures and the value shown, and
// where its dimension line lies (a Y for a horizontal one, an X for a
// vertical one).
struct Dimension {
    float X1, Y1, X2, Y2;
    float kind;
    float pen;
    float distance;
    float value;
    float line;
};

// The dimension line's place: H, moved out by 5 mm on the form per unit
// of Side (one more millimetre when Side is negative).
float dimensionLine(float H, float Side)
{
    const float g = G_Scale;
    if (Side < 0)
        return H + (kSideStepMm * Side - 1) * g;
    if (Side > 0)
        return H + kSideStepMm * Side * g;
    return H;
}

// Extension lines up to a horizontal dimension line with arrow heads, and
// the label over its middle, or outside on the left (kind 2) or on the
// right where it does not fit between the extension lines.
void horizontalDimension(const Dimension &m, float Code, const QString &label, float labelWidth)
{
    const float g = G_Scale;
    const float r = m.pen;
    Gi(7 + r, m.X1, m.Y1, m.X1, m.line);
    Gi(7 + r, m.X2, m.Y2, m.X2, m.line);
    Gi(kInwardBelowMm * g > m.distance ? 6 + r : 5 + r, m.X1, m.line, m.X2, m.line);
    float labelY = m.line + 0.5f * g;
    float labelX;
    if (m.distance > (labelWidth + 1) * g) {
        labelX = static_cast<float>(Min2(m.X1, m.X2)) + m.distance / 2 - g * (labelWidth + 0.5f) / 2;
        if (m.distance < (labelWidth + 8) * g)
            labelY = m.line + 0.9f * g;
    } else if (m.kind == 2) {
        labelX = static_cast<float>(Min2(m.X1, m.X2)) - (labelWidth + 2.5f) * g;
        Gi(4 + r, labelX, m.line, m.X1, m.line);
    } else {
        labelX = static_cast<float>(Max2(m.X1, m.X2)) + 4.5f * g;
        Gi(3 + r, m.X2, m.line, labelX + g * labelWidth, m.line);
    }
    Surface &s = PubObj->surface();
    const FormPoint at = figureTextPos(labelX, labelY);
    s.CurrentX = at.x;
    s.CurrentY = at.y - 3;
    labelPen(Code);
    s.Print(label);
}

// The same for a vertical dimension line, its label written downwards
// beside its middle, or outside below (kind 7) or above.
void verticalDimension(const Dimension &m, float Code, float labelWidth, const QString &Text,
                       std::int16_t Keta)
{
    const float g = G_Scale;
    const float r = m.pen;
    Gi(7 + r, m.X1, m.Y1, m.line, m.Y1);
    Gi(7 + r, m.X2, m.Y2, m.line, m.Y2);
    Gi(kInwardBelowMm * g >= m.distance ? 6 + r : 5 + r, m.line, m.Y1, m.line, m.Y2);
    float labelX = m.line - 0.2f * g;
    float labelY;
    if (m.distance >= (labelWidth + 1) * g) {
        labelY = m.Y1 + m.distance / 2 - g * (labelWidth + 0.1f) / 2;
        if (m.distance < (labelWidth + 8) * g)
            labelX = m.line - 0.9f * g;
    } else if (m.kind == 7) {
        labelY = m.Y1 - (labelWidth + 2.9f) * g;
        Gi(4 + r, m.line, labelY, m.line, m.Y1);
    } else {
        Gi(3 + r, m.line, m.Y2, m.line, m.Y2 + (labelWidth + 5) * g);
        labelY = m.Y2 + 4 * g;
    }
    labelPen(Code);
    Tate_Moji(labelX, labelY, Text, Keta < 0 ? 0 : m.value);
}

// Extension lines of length H at 90 + Side degrees and the dimension line
// between their ends, without a label.
void alignedDimension(const Dimension &m, float H, float Side)
{
    const float j = 90 + Side;
    const float ox = static_cast<float>(m.X1 + H * CosD(j)), oy = static_cast<float>(m.Y1 + H * SinD(j));
    const float qx = static_cast<float>(m.X2 + H * CosD(j)), qy = static_cast<float>(m.Y2 + H * SinD(j));
    Gi(7 + m.pen, m.X1, m.Y1, ox, oy);
    Gi(7 + m.pen, m.X2, m.Y2, qx, qy);
    Gi(5 + m.pen, ox, oy, qx, qy);
}

} // namespace

void Gn(float Code, float X1, float Y1, float X2, float Y2, float H, float Side,
        const QString &Text, std::int16_t Keta)
{
    ensureFigureScale();
    if (std::fabs(Code) > 5 && Y1 >= Y2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    Dimension m{X1, Y1, X2, Y2, std::floor(Code), 0, 0, 0, 0};
    Gg_Pen(Code);
    m.pen = Pround(Frac_5(std::fabs(Code)), 4);
    const bool horizontal = m.kind <= 3, vertical = m.kind >= 5;
    const auto decimals = static_cast<std::int16_t>(std::abs(Keta));
    if (horizontal || vertical) {
        m.distance = horizontal ? std::fabs(X2 - X1) : std::fabs(Y2 - Y1);
        m.value = Pround(m.distance, decimals);
        if (vertical && m.value == 0) {
            // Nothing to dimension; the pen goes back all the same.
            Gg_Reset();
            return;
        }
    }

    QString label = trimBlanks(Text);
    if (Keta >= 0)
        label += m.value == 0 ? QStringLiteral("0") : QLatin1Char(' ') + PlainDecimal(m.value);
    // The label's width on the form, from a character width of the font.
    const auto charWidth = static_cast<float>(1.1 * (0.05 + 0.175 * PubObj->surface().FontSize));
    const float labelWidth = charWidth * static_cast<float>(label.size());
    m.line = dimensionLine(H, Side);

    if (horizontal)
        horizontalDimension(m, Code, label, labelWidth);
    else if (vertical)
        verticalDimension(m, Code, labelWidth, Text, Keta);
    else
        alignedDimension(m, H, Side);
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
