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

// Beyond this many lines a fill keeps only those that can reach the page
// (with a margin for the pen): a fill of any ordinary size stays whole, and
// one without end (an infinite side) ends.
constexpr double kMaxFillLines = 100000;
constexpr double kPageMarginMm = 2;

// Lines from a + s e to b + s e for s = 0, 0.02, ... up to span mm.
void fillFamily(Surface &s, FormPoint a, FormPoint b, FormPoint e, float span, ColorValue colour)
{
    long first = 0;
    if (!(span / kFillPitchMm <= kMaxFillLines)) {
        if (std::isnan(span))
            return;
        // The offsets that put a line within the page, along e.
        const double pageW = kDesignWidthPx / kPxPerMm, pageH = kDesignHeightPx / kPxPerMm;
        const double pmin = std::min(0.0, pageW * e.x) + std::min(0.0, pageH * e.y) - kPageMarginMm;
        const double pmax = std::max(0.0, pageW * e.x) + std::max(0.0, pageH * e.y) + kPageMarginMm;
        const double ae = double(a.x) * e.x + double(a.y) * e.y;
        const double be = double(b.x) * e.x + double(b.y) * e.y;
        const double lo = (pmin - std::max(ae, be)) / kFillPitchMm;
        const double hi = (pmax - std::min(ae, be)) / kFillPitchMm;
        // (Offsets past 1e12 lines no single can step through.)
        if (!(hi >= 0 && lo <= span / kFillPitchMm + 1 && lo < 1e12))
            return;
        first = lo > 0 ? static_cast<long>(lo) : 0;
        span = std::min(span, static_cast<float>((std::ceil(hi) + 1) * kFillPitchMm));
    }
    for (long i = first;; ++i) {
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

// A rectangle in figure units: its corners C1-C4 (elements 1-4, as the
// corner arrays number them), and the unit vectors along its width (u)
// and its height (v).
struct Rectangle {
    std::array<float, 5> x{}, y{};
    float ux, uy, vx, vy;
};

// The corners of a rectangle W x H turned by j, placed by (X, Y) as the
// first corner (units 1), the middle of side C1-C4 (2) or the centre (3).
Rectangle placeRectangle(int units, float X, float Y, float j, float W, float H)
{
    Rectangle r{};
    r.ux = static_cast<float>(CosD(j));
    r.uy = static_cast<float>(SinD(j));
    r.vx = -r.uy;
    r.vy = r.ux;
    float x1 = X, y1 = Y;
    if (units == 2) {
        x1 -= H / 2 * r.vx;
        y1 -= H / 2 * r.vy;
    } else if (units == 3) {
        x1 -= W / 2 * r.ux + H / 2 * r.vx;
        y1 -= W / 2 * r.uy + H / 2 * r.vy;
    }
    r.x = {0, x1, x1 + W * r.ux, x1 + W * r.ux + H * r.vx, x1 + H * r.vx};
    r.y = {0, y1, y1 + W * r.uy, y1 + W * r.uy + H * r.vy, y1 + H * r.vy};
    return r;
}

// Filled in the pen colour: one filled box when the sides lie along the
// form's axes, else lines 0.02 mm apart both ways; then the black edges
// of the tens digit in the code's width.
void fillRectangle(const Rectangle &r, int tens, float j, float W, float H)
{
    std::array<FormPoint, 5> corner{};
    for (int i = 1; i <= 4; ++i)
        corner[i] = figureToForm(r.x[i], r.y[i]);
    Surface &s = PubObj->surface();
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
}

// An outline of four corner arcs of radius f (Rc, at most half of either
// side), chained so that the straight edges are their joins and closing
// line; the second arc sweeps 89 degrees and is joined to the third by a
// straight line.
void roundedRectangle(const Rectangle &r, float pen, float j, float W, float H, float Rc)
{
    // A radius above half a side would leave the arcs off the edges.
    const float f = Rc > 0 ? static_cast<float>(Min3(Rc, W / 2, H / 2)) : Rc;
    Gc(11 + pen, r.x[1] + f * r.ux + f * r.vx, r.y[1] + f * r.uy + f * r.vy, f, j + 180, 90);
    Gc(2 + pen, r.x[1] + (W - f) * r.ux + f * r.vx, r.y[1] + (W - f) * r.uy + f * r.vy, f, j + 270, 89);
    Gc(2 + pen, r.x[3] - f * r.ux - f * r.vx, r.y[3] - f * r.uy - f * r.vy, f, j, 90);
    Gc(22 + pen, r.x[4] + f * r.ux - f * r.vx, r.y[4] + f * r.uy - f * r.vy, f, j + 90, 90);
}

// Black centre lines from (X, Y), reaching 1 mm beyond the sides of a
// centred rectangle.
void centreLines(float X, float Y, float j, float W, float H)
{
    Gi_Ang(1, X, Y, j, W / 2 + G_Scale);
    Gi_Ang(1, X, Y, j + 90, H / 2 + G_Scale);
    Gi_Ang(1, X, Y, j + 180, W / 2 + G_Scale);
    Gi_Ang(1, X, Y, j + 270, H / 2 + G_Scale);
}

// The corners for the caller: C1-C4, then the smallest (6) and the
// largest (7) of them.
void keepCorners(const Rectangle &r)
{
    for (int i = 1; i <= 4; ++i) {
        Gs_X[i] = r.x[i];
        Gs_Y[i] = r.y[i];
    }
    Gs_X[6] = static_cast<float>(Min4(r.x[1], r.x[2], r.x[3], r.x[4]));
    Gs_X[7] = static_cast<float>(Max4(r.x[1], r.x[2], r.x[3], r.x[4]));
    Gs_Y[6] = static_cast<float>(Min4(r.y[1], r.y[2], r.y[3], r.y[4]));
    Gs_Y[7] = static_cast<float>(Max4(r.y[1], r.y[2], r.y[3], r.y[4]));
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
    const float pen = Pround(Frac_5(a), 4);

    const Rectangle r = placeRectangle(units, X, Y, j, W, H);
    if (tens > 0) {
        fillRectangle(r, tens, j, W, H);
    } else if (Rc == 0) {
        Gi(11 + pen, r.x[1], r.y[1], r.x[2], r.y[2]);
        Gi(22 + pen, r.x[3], r.y[3], r.x[4], r.y[4]);
    } else {
        roundedRectangle(r, pen, j, W, H, Rc);
    }
    if (Code < 0)
        centreLines(X, Y, j, W, H);
    keepCorners(r);
    Gg_Reset();
}

void Gg_Poly(float Code, float X, float Y, float A, std::int16_t I1, std::int16_t I2)
{
    ensureFigureScale();
    if (I1 < 0 || I2 < 0 || I1 > kLastPolyRow || I2 > kLastPolyRow)
        RefuseValues({{QStringLiteral("I1"), I1}, {QStringLiteral("I2"), I2}}, QStringLiteral("Sub Gg_Poly"));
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
