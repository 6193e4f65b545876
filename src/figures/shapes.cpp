// SPDX-License-Identifier: MIT
#include "figures/shapes.h"

#include "draw/line_color.h"
#include "figures/arcs.h"
#include "figures/frame.h"
#include "figures/segments.h"
#include "numeric/minmax.h"
#include "numeric/named_values.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/straight_lines.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kirofen {

namespace {

// Turned fills are lines this far apart on the form, mm.
constexpr float kFillPitchMm = 0.02f;
constexpr float kFillSlackMm = 0.001f;
// A profile may use any row of the point table.
constexpr int kLastPolyRow = kPntTabLastPoint;

struct Edge {
    int from, to; // corners 1-4
};
// The black edges of a filled rectangle by its tens digit.
const std::vector<Edge> &blackEdges(int tens)
{
    static const std::vector<Edge> none;
    static const std::vector<Edge> table[] = {
        /* 4 */ {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
        /* 5 */ {{4, 1}},
        /* 6 */ {{1, 2}},
        /* 7 */ {{2, 3}},
        /* 8 */ {{3, 4}},
        /* 9 */ {{1, 2}, {3, 4}},
    };
    return tens >= 4 && tens <= 9 ? table[tens - 4] : none;
}

// The unit vector from a to b on the form; none for a point.
FormPoint unit(FormPoint a, FormPoint b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0))
        return {0, 0};
    return {dx / length, dy / length};
}

// Lines from a + s e to b + s e for s = 0, 0.02, ... up to span mm.
void fillFamily(Surface &s, FormPoint a, FormPoint b, FormPoint e, float span, ColorValue colour)
{
    for (long i = 0;; ++i) {
        const float d = static_cast<float>(i) * kFillPitchMm;
        if (!(d <= span + kFillSlackMm))
            break;
        s.Line(a.x + d * e.x, a.y + d * e.y, b.x + d * e.x, b.y + d * e.y, colour);
    }
}

void refuseGs(const QString &text, float Code)
{
    Refuse(text + NumText(Code), QStringLiteral("Sub Gs"));
}

} // namespace

void Gs(float Code, float X, float Y, float A, float W, float H, float Rc)
{
    ensureFigureScale();
    const float a = std::fabs(Code);
    const int units = Get_Keta(a, -1), tens = Get_Keta(a, -2);
    if (units < 1 || units > 3)
        refuseGs(QStringLiteral("Typの小数点上１字目は 1, 2, 3 の 何れか     now  Typ = "), Code);
    if (tens == 2 || tens == 3)
        refuseGs(QStringLiteral("Typの 小数点上 2字目は 1, 4～9 の 何れか     now  Typ = "), Code);
    // A side exactly along an axis is turned a hair, as the corner arcs
    // need it.
    const float j = std::fmod(std::round(static_cast<double>(A)), 90.0) == 0 ? A + 0.0001f : A;
    Gg_Pen(Code);
    const float c = Pround(Frac_5(a), 4);

    const float ux = static_cast<float>(CosD(j)), uy = static_cast<float>(SinD(j));
    const float vx = -uy, vy = ux;
    float x1 = X, y1 = Y;
    if (units == 2) {
        x1 -= H / 2 * vx;
        y1 -= H / 2 * vy;
    } else if (units == 3) {
        x1 -= W / 2 * ux + H / 2 * vx;
        y1 -= W / 2 * uy + H / 2 * vy;
    }
    const std::array<float, 5> cx = {0, x1, x1 + W * ux, x1 + W * ux + H * vx, x1 + H * vx};
    const std::array<float, 5> cy = {0, y1, y1 + W * uy, y1 + W * uy + H * vy, y1 + H * vy};
    std::array<FormPoint, 5> corner{};
    for (int i = 1; i <= 4; ++i)
        corner[i] = figureToForm(cx[i], cy[i]);

    Surface &s = PubObj->surface();
    if (tens > 0) {
        const ColorValue pen = PenColor();
        const double turn = std::round(std::fabs(static_cast<double>(G_Ang) + j));
        if (turn == 0 || turn == 90 || turn == 180 || turn == 270) {
            s.Line(corner[1].x, corner[1].y, corner[3].x, corner[3].y, pen, Surface::Shape::FilledBox);
        } else {
            fillFamily(s, corner[1], corner[2], unit(corner[1], corner[4]), H / G_Scale, pen);
            fillFamily(s, corner[1], corner[4], unit(corner[1], corner[2]), W / G_Scale, pen);
        }
        s.ForeColor = colors::Black;
        for (const Edge &e : blackEdges(tens))
            s.Line(corner[e.from].x, corner[e.from].y, corner[e.to].x, corner[e.to].y);
    } else if (Rc == 0) {
        Gi(11 + c, cx[1], cy[1], cx[2], cy[2]);
        Gi(22 + c, cx[3], cy[3], cx[4], cy[4]);
    } else {
        // A radius above half a side would leave the arcs off the edges.
        const float f = Rc > 0 ? static_cast<float>(Min3(Rc, W / 2, H / 2)) : Rc;
        const float rho = f;
        Gc(11 + c, x1 + f * ux + f * vx, y1 + f * uy + f * vy, rho, j + 180, 90);
        Gc(2 + c, x1 + (W - rho) * ux + f * vx, y1 + (W - rho) * uy + f * vy, rho, j + 270, 89);
        Gc(2 + c, cx[3] - f * ux - f * vx, cy[3] - f * uy - f * vy, rho, j, 90);
        Gc(22 + c, cx[4] + f * ux - f * vx, cy[4] + f * uy - f * vy, rho, j + 90, 90);
    }
    if (Code < 0) {
        Gi_Ang(1, X, Y, j, W / 2 + G_Scale);
        Gi_Ang(1, X, Y, j + 90, H / 2 + G_Scale);
        Gi_Ang(1, X, Y, j + 180, W / 2 + G_Scale);
        Gi_Ang(1, X, Y, j + 270, H / 2 + G_Scale);
    }
    for (int i = 1; i <= 4; ++i) {
        Gs_X[i] = cx[i];
        Gs_Y[i] = cy[i];
    }
    Gs_X[6] = static_cast<float>(Min4(cx[1], cx[2], cx[3], cx[4]));
    Gs_X[7] = static_cast<float>(Max4(cx[1], cx[2], cx[3], cx[4]));
    Gs_Y[6] = static_cast<float>(Min4(cy[1], cy[2], cy[3], cy[4]));
    Gs_Y[7] = static_cast<float>(Max4(cy[1], cy[2], cy[3], cy[4]));
    Gg_Reset();
}

void Gg_Poly(float Code, float X, float Y, float A, std::int16_t I1, std::int16_t I2)
{
    ensureFigureScale();
    if (I1 < 0 || I2 < 0 || I1 > kLastPolyRow || I2 > kLastPolyRow) {
        Show_2V(QStringLiteral("I1"), I1, QStringLiteral("I2"), I2, QStringLiteral("Sub Gg_Poly"));
        End();
    }
    const float k = std::max(1.0f, std::trunc(std::fabs(Code)));
    Gg_Pen(std::fabs(Code));
    const float c = Frac_5(std::fabs(Code));
    const double cosA = CosD(A), sinA = SinD(A);
    auto place = [&](float x, float y) {
        return figureToForm(static_cast<float>(X + x * cosA - y * sinA),
                            static_cast<float>(Y + x * sinA + y * cosA));
    };
    auto px = [](int i) { return Pnt_Tab[1][static_cast<std::size_t>(i)]; };
    auto py = [](int i) { return Pnt_Tab[2][static_cast<std::size_t>(i)]; };
    auto pz = [](int i) { return Pnt_Tab[3][static_cast<std::size_t>(i)]; };

    Surface &s = PubObj->surface();
    const ColorValue pen = PenColor();
    auto segment = [&](FormPoint from, FormPoint to, bool dot) {
        s.Line(from.x, from.y, to.x, to.y, pen);
        if (dot)
            s.PSet(to.x, to.y, pen);
    };
    auto polyline = [&](float mirror) {
        for (int i = I1; i < I2; ++i)
            segment(place(px(i), mirror * py(i)), place(px(i + 1), mirror * py(i + 1)), true);
    };
    polyline(1);
    if (k >= 2)
        polyline(-1);
    if (k == 3)
        for (int i = I1; i <= I2; ++i)
            segment(place(px(i), py(i)), place(px(i), -py(i)), true);
    if (k == 4) {
        for (int i = I1; i <= I2; ++i)
            segment(place(px(i), py(i)), place(px(i), pz(i)), false);
        for (int i = I1; i <= I2; ++i)
            segment(place(px(i), -py(i)), place(px(i), -pz(i)), false);
    }
    if (Code < 0) {
        Gi_Ang(1 + c, X, Y, A + 180, 1.5f * G_Scale - px(I1));
        Gi_Ang(1 + c, X, Y, A, px(I2) + 1.5f * G_Scale);
    }
    for (int i = I1; i <= I2; ++i)
        Pnt_Tab[3][static_cast<std::size_t>(i)] = 0;
    Gg_Reset();
}

void Gg_Block_Arrow(float Code, float X, float Y, float A, float L)
{
    ensureFigureScale();
    float g = std::trunc(std::fabs(Code));
    if (g == 0)
        g = 3;
    const float lt = std::max(g, L);
    const float s = G_Scale;
    const float outline[8][2] = {
        {0, 0},
        {-g * s, g * s},
        {-g * s, 0.4f * g * s},
        {-lt * s, 0.4f * g * s},
        {-lt * s, -0.4f * g * s},
        {-g * s, -0.4f * g * s},
        {-g * s, -g * s},
        {0, 0},
    };
    Pnt_Tab[0][0] = 8;
    for (std::size_t row = 1; row <= 8; ++row) {
        Pnt_Tab[1][row] = outline[row - 1][0];
        Pnt_Tab[2][row] = outline[row - 1][1];
    }
    Gg_Poly(Pround(Frac_5(std::fabs(Code)), 4), X, Y, A, 1, 8);
    if (Code < 0)
        Gi_Ang(1, X, Y, A + 180, lt * s + 2);
    Surface &surface = PubObj->surface();
    surface.ForeColor = SystemWindowText;
    surface.DrawWidth = 1;
    surface.FontBold = false;
    surface.FontUnderline = false;
}

} // namespace kirofen
