// SPDX-License-Identifier: MIT
#include "figures/arcs.h"

#include "draw/line_color.h"
#include "figures/frame.h"
#include "figures/segments.h"
#include "numeric/angles.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/straight_lines.h"
#include "numeric/trig.h"
#include "platform/current_form.h"
#include "platform/form.h"
#include "platform/services.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kirofen {

namespace {

constexpr std::array<int, 10> kGcTyps = {1, 2, 3, 4, 5, 6, 11, 12, 21, 22};

// The arcs' own constants: radians per degree and a full turn, as the
// surface's arcs take them.
constexpr double kGcRadPerDeg = 0.017453292519943;
constexpr double kGcFullTurn = 6.28318530717959;

// Fills are rings of this width in design pixels, this far apart in mm.
constexpr int kFillWidth = 4;
constexpr float kFillStepMm = 0.5f;
// The tail of an inward arrow, figure units.
constexpr float kInwardTail = 5;

// The form angles of an arc (degrees) brought to a1 in 0..360 with a2 the
// same sweep further on, as the surface's arcs want them. A remainder
// rather than steps of 360, which a huge single angle would never leave.
void foldAngles(float &a1, float &a2)
{
    const float span = a2 - a1;
    if (a1 < 0 || a2 < 0) {
        const double r = std::fmod(static_cast<double>(std::min(a1, a2)), 360.0);
        a1 = static_cast<float>(r < 0 ? r + 360 : r);
        a2 = a1 + span;
    } else if (a1 > 360) {
        const double r = std::fmod(static_cast<double>(a1), 360.0);
        a1 = static_cast<float>(r == 0 ? 360 : r);
        a2 = a1 + span;
    }
}

// The pen levels, width and style of a figure pen.
struct FigurePen {
    std::int16_t r, g, b;
    int width, style;
};
FigurePen currentPen()
{
    const Surface &s = PubObj->surface();
    return {Pen_R, Pen_G, Pen_B, s.DrawWidth, s.DrawStyle};
}
void restorePen(const FigurePen &pen)
{
    Pen_R = pen.r;
    Pen_G = pen.g;
    Pen_B = pen.b;
    Surface &s = PubObj->surface();
    s.DrawWidth = pen.width;
    s.DrawStyle = pen.style;
}

} // namespace

void Gc(float Code, float X, float Y, float R, float A0, float Sweep)
{
    ensureFigureScale();
    if (R < 0)
        Refuse(QStringLiteral("Rの ー を 削除し、Typに ー を 付けて下さい"), QStringLiteral("Sub Gc"));
    // The surface's arc must stay within one turn and away from its ends.
    if (Sweep == -180)
        Sweep = -179.99f;
    else if (Sweep == 180)
        Sweep = 179.99f;
    Gg_Pen(Code);
    const float c = Pround(Frac_5(std::fabs(Code)), 4);
    if (A0 == 0 || A0 == 360)
        A0 = 0.001f;
    if (const float stop = A0 + Sweep; stop == 0 || stop == 360)
        Sweep -= 0.001f;
    const float a = std::fabs(Code);
    const int units = Get_Keta(a, -1);
    const int typ = 10 * Get_Keta(a, -2) + units;
    const int hundreds = Get_Keta(a, -3);
    if (hundreds > 0)
        G_Fill = -1;
    if (std::find(kGcTyps.begin(), kGcTyps.end(), typ) == kGcTyps.end())
        Refuse(QStringLiteral("Typ = 1～6,11,12,21,22      now Typ = ") + NumText(typ),
               QStringLiteral("Sub Gc"), MsgButtons::OkCancel);
    const int tens = typ / 10;

    const float psx = static_cast<float>(X + R * CosD(A0)), psy = static_cast<float>(Y + R * SinD(A0));
    const float pex = static_cast<float>(X + R * CosD(A0 + Sweep));
    const float pey = static_cast<float>(Y + R * SinD(A0 + Sweep));
    const FormPoint start = figureToForm(psx, psy);
    const FormPoint end = figureToForm(pex, pey);
    const FormPoint centre = figureToForm(X, Y);

    float a1 = Sweep < 0 ? G_Ang + A0 + Sweep : G_Ang + A0;
    float a2 = Sweep < 0 ? G_Ang + A0 : G_Ang + A0 + Sweep;
    foldAngles(a1, a2);
    const double s1 = a1 * kGcRadPerDeg, s2 = a2 * kGcRadPerDeg;
    const bool full = std::fabs(Sweep) >= 360;

    Surface &s = PubObj->surface();
    auto arc = [&](float radius, ColorValue colour) {
        if (full) {
            s.Circle(centre.x, centre.y, radius, colour);
        } else if (a2 < 360) {
            s.Circle(centre.x, centre.y, radius, colour, s1, s2);
        } else {
            s.Circle(centre.x, centre.y, radius, colour, s1, kGcFullTurn);
            s.Circle(centre.x, centre.y, radius, colour, 0, s2 - kGcFullTurn);
        }
    };

    const ColorValue pen = PenColor();
    if (G_Fill) {
        // Rings from the centre out; a negative scale steps outwards too.
        const float scale = std::fabs(G_Scale);
        const float step = kFillStepMm * scale;
        const float outer = R - 0.1f / scale;
        s.DrawWidth = kFillWidth;
        for (long i = 0;; ++i) {
            const float rho = static_cast<float>(i) * step;
            if (!(rho <= outer))
                break;
            arc(std::fabs(rho / G_Scale), pen);
        }
        s.DrawWidth = 1;
        if (hundreds == 2) {
            arc(R / G_Scale, colors::Black);
            if (!full) {
                Gi(1.0001f, X, Y, psx, psy);
                Gi(1.0001f, X, Y, pex, pey);
            }
        }
    } else if (full) {
        s.Circle(centre.x, centre.y, R / G_Scale, pen);
    } else {
        arc(R / G_Scale, pen);
        // Each outward head turns by k towards the arc, so that it follows
        // the curve.
        const float k = R == 0 ? 0 : 80 / R;
        const float stop = A0 + Sweep;
        auto startArrow = [&] {
            if (Sweep > 0)
                Gg_Arrow(c, psx, psy, A0 - 90 + k, -1);
            else if (Sweep < 0)
                Gg_Arrow(c, psx, psy, A0 + 90 - k, -1);
        };
        auto endArrow = [&] {
            if (Sweep > 0)
                Gg_Arrow(c, pex, pey, stop + 90 - k, -1);
            else if (Sweep < 0)
                Gg_Arrow(c, pex, pey, stop - 90 + k, -1);
        };
        switch (units) {
        case 2:
            s.Line(G_XEnd, G_YEnd, start.x, start.y, pen);
            s.PSet(start.x, start.y, pen);
            break;
        case 3:
            startArrow();
            break;
        case 4:
            endArrow();
            break;
        case 5:
            startArrow();
            endArrow();
            break;
        case 6:
            if (Sweep > 0) {
                Gg_Arrow(c, psx, psy, A0 + 90, kInwardTail);
                Gg_Arrow(c, pex, pey, stop - 90, kInwardTail);
            } else if (Sweep < 0) {
                Gg_Arrow(c, psx, psy, A0 - 90, kInwardTail);
                Gg_Arrow(c, pex, pey, stop + 90, kInwardTail);
            }
            break;
        default:
            break;
        }
    }
    // The closing line takes the pen the arc left (after the black radii
    // black, after a fill width 1), but never the cross's white one.
    const FigurePen outlinePen = currentPen();
    if (Code < 0)
        Gg_Cross(0.0001f, X, Y, A0, R + G_Scale);
    G_XEnd = end.x;
    G_YEnd = end.y;
    if (tens == 1) {
        G_X1st = start.x;
        G_Y1st = start.y;
    } else if (tens == 2) {
        restorePen(outlinePen);
        const ColorValue closing = PenColor();
        s.Line(G_X1st, G_Y1st, end.x, end.y, closing);
        s.PSet(end.x, end.y, closing);
    }
    Gg_Reset();
}

void Gc_3P(float Code, float X1, float Y1, float X2, float Y2, float X3, float Y3)
{
    ensureFigureScale();
    if ((X1 == X2 && X2 == X3) || (Y1 == Y2 && Y2 == Y3)) {
        Gi(Code, X1, Y1, X3, Y3);
        return;
    }
    // The centre lies where the perpendicular bisectors of the chords 1-2
    // and 2-3 meet; the slope of a bisector exists only for a chord that
    // is not horizontal.
    const float m12x = (X1 + X2) / 2, m12y = (Y1 + Y2) / 2;
    const float m23x = (X2 + X3) / 2, m23y = (Y2 + Y3) / 2;
    float u, v;
    if (Y1 == Y2) {
        const float e = -(X3 - X2) / (Y3 - Y2);
        u = (X1 + X2) / 2;
        v = e * (u - m23x) + m23y;
    } else if (Y2 == Y3) {
        const float a = -(X2 - X1) / (Y2 - Y1);
        u = (X2 + X3) / 2;
        v = a * (u - m12x) + m12y;
    } else {
        const float a = -(X2 - X1) / (Y2 - Y1);
        const float e = -(X3 - X2) / (Y3 - Y2);
        if (a == e) {
            // One slanting straight line: no circle passes the three points.
            Gi(Code, X1, Y1, X3, Y3);
            return;
        }
        const float b1 = m12y - a * m12x;
        const float b2 = m23y - e * m23x;
        u = -(b1 - b2) / (a - e);
        v = a * u + b1;
    }
    const float r = Dist_2P(u, v, X1, Y1);
    const float a1 = static_cast<float>(Dir_2P(u, v, X1, Y1));
    const float a2 = static_cast<float>(Dir_2P(u, v, X2, Y2));
    const float a3 = static_cast<float>(Dir_2P(u, v, X3, Y3));
    const bool counterClockwise =
        (a1 < a2 && a2 < a3) || (a3 < a1 && a1 < a2) || (a2 < a3 && a3 < a1);
    const float direction = counterClockwise ? 1 : -1;
    Pnt_Tab[0][0] = direction;
    float sweep = a3 - a1;
    if (direction == 1 && sweep < 0)
        sweep += 360;
    else if (direction == -1 && sweep > 0)
        sweep -= 360;
    Gc(Code, u, v, r, a1, sweep);
    Pnt_Tab[1][0] = u;
    Pnt_Tab[2][0] = v;
    Pnt_Tab[3][0] = r;
    Pnt_Tab[4][0] = a1;
    Pnt_Tab[5][0] = a2;
    Pnt_Tab[6][0] = a3;
}

} // namespace kirofen
