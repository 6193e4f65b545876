// SPDX-License-Identifier: MIT
#include "figures/arcs.h"

#include "draw/line_color.h"
#include "figures/frame.h"
#include "figures/segments.h"
#include "numeric/angle_units.h"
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
#include <optional>

namespace kirofen {

namespace {

constexpr std::array<int, 10> kGcTyps = {1, 2, 3, 4, 5, 6, 11, 12, 21, 22};

// Fills are rings of this width in design pixels, this far apart in mm.
constexpr int kFillWidth = 4;
constexpr float kFillStepMm = 0.5f;
// The tail of an inward arrow, figure units.
constexpr float kInwardTail = 5;

struct FigurePoint {
    float x = 0;
    float y = 0;
};

// The digits of an arc's Typ.
struct ArcTyp {
    int units, tens, hundreds;
};

// The arc in figure units: centre, radius, start angle and sweep (degrees),
// and the points where it starts and ends.
struct FigureArc {
    float X, Y, R, A0, Sweep;
    FigurePoint start, end;
};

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

// The arc as the surface draws it: about its centre on the form, from s1
// to s2 radians counter-clockwise, in two pieces where it passes 360.
struct FormArc {
    FormPoint centre;
    bool full = false;
    float a2 = 0; // end, degrees
    double s1 = 0, s2 = 0;

    void draw(Surface &s, float radius, ColorValue colour) const
    {
        if (full) {
            s.Circle(centre.x, centre.y, radius, colour);
        } else if (a2 < 360) {
            s.Circle(centre.x, centre.y, radius, colour, s1, s2);
        } else {
            s.Circle(centre.x, centre.y, radius, colour, s1, kFullTurn);
            s.Circle(centre.x, centre.y, radius, colour, 0, s2 - kFullTurn);
        }
    }
};

FormArc formArc(const FigureArc &arc)
{
    const float start = G_Ang + arc.A0;
    float a1 = arc.Sweep < 0 ? start + arc.Sweep : start;
    float a2 = arc.Sweep < 0 ? start : start + arc.Sweep;
    foldAngles(a1, a2);
    FormArc out;
    out.centre = figureToForm(arc.X, arc.Y);
    out.full = std::fabs(arc.Sweep) >= 360;
    out.a2 = a2;
    out.s1 = a1 * kRadPerDeg;
    out.s2 = a2 * kRadPerDeg;
    return out;
}

// The surface's arc must stay within one turn and away from its ends: a
// half turn is drawn as 179.99 degrees, a start at 0 or 360 from 0.001,
// and an arc that would end there ends a thousandth of a degree short.
void keepOffHalfTurn(float &Sweep)
{
    if (Sweep == -180)
        Sweep = -179.99f;
    else if (Sweep == 180)
        Sweep = 179.99f;
}
void keepOffZero(float &A0, float &Sweep)
{
    if (A0 == 0 || A0 == 360)
        A0 = 0.001f;
    if (const float stop = A0 + Sweep; stop == 0 || stop == 360)
        Sweep -= 0.001f;
}

// The Typ digits of Code; a filled Typ raises G_Fill, any Typ but those
// allowed ends the program.
ArcTyp readTyp(float Code)
{
    const float a = std::fabs(Code);
    const int units = Get_Keta(a, -1);
    const int typ = 10 * Get_Keta(a, -2) + units;
    const int hundreds = Get_Keta(a, -3);
    if (hundreds > 0)
        G_Fill = -1;
    if (std::find(kGcTyps.begin(), kGcTyps.end(), typ) == kGcTyps.end())
        Refuse(QStringLiteral("Typ = 1～6,11,12,21,22      now Typ = ") + NumText(typ),
               QStringLiteral("Sub Gc"), MsgButtons::OkCancel);
    return {units, typ / 10, hundreds};
}

FigurePoint onCircle(float X, float Y, float R, float angle)
{
    return {static_cast<float>(X + R * CosD(angle)), static_cast<float>(Y + R * SinD(angle))};
}

// Rings of the pen colour from the centre out to the radius; an outlined
// fill then gets its arc and, for a sector, both radii in black.
void fillArc(Surface &s, const FigureArc &arc, const FormArc &onForm, ColorValue pen, bool outlined)
{
    // A negative scale steps outwards too.
    const float scale = std::fabs(G_Scale);
    const float step = kFillStepMm * scale;
    float outer = arc.R - 0.1f / scale;
    long first = 0;
    // Beyond this many rings only those that can reach the page (with a
    // margin for the pen) are drawn: a fill of any ordinary size stays
    // whole, one of a radius past all measure ends.
    constexpr double kMaxFillRings = 100000;
    if (!(outer / step <= kMaxFillRings) && outer > 0) {
        constexpr double kMarginMm = 2;
        const double pageW = kDesignWidthPx / kPxPerMm, pageH = kDesignHeightPx / kPxPerMm;
        const double cx = onForm.centre.x, cy = onForm.centre.y;
        const double nx = std::clamp(cx, 0.0, pageW) - cx, ny = std::clamp(cy, 0.0, pageH) - cy;
        const double fx = std::max(std::fabs(cx), std::fabs(cx - pageW));
        const double fy = std::max(std::fabs(cy), std::fabs(cy - pageH));
        // Ring i lies i * kFillStepMm from the centre on the form.
        const double lo = (std::hypot(nx, ny) - kMarginMm) / kFillStepMm;
        const double hi = (std::hypot(fx, fy) + kMarginMm) / kFillStepMm;
        // (Radii past 1e12 rings no single can step through.)
        if (!(hi >= 0 && lo <= outer / step + 1 && lo < 1e12)) {
            outer = -1;
        } else {
            first = lo > 0 ? static_cast<long>(lo) : 0;
            outer = std::min(outer, static_cast<float>((std::ceil(hi) + 1) * step));
        }
    }
    s.DrawWidth = kFillWidth;
    for (long i = first;; ++i) {
        const float rho = static_cast<float>(i) * step;
        if (!(rho <= outer))
            break;
        onForm.draw(s, std::fabs(rho / G_Scale), pen);
    }
    s.DrawWidth = 1;
    if (!outlined)
        return;
    onForm.draw(s, arc.R / G_Scale, colors::Black);
    if (!onForm.full) {
        Gi(1.0001f, arc.X, arc.Y, arc.start.x, arc.start.y);
        Gi(1.0001f, arc.X, arc.Y, arc.end.x, arc.end.y);
    }
}

// The outward arrow heads. Each turns by k towards the arc, so that it
// follows the curve.
float outwardTurn(float R) { return R == 0 ? 0 : 80 / R; }
void arrowAtStart(float pen, const FigureArc &arc)
{
    const float k = outwardTurn(arc.R);
    if (arc.Sweep > 0)
        Gg_Arrow(pen, arc.start.x, arc.start.y, arc.A0 - 90 + k, -1);
    else if (arc.Sweep < 0)
        Gg_Arrow(pen, arc.start.x, arc.start.y, arc.A0 + 90 - k, -1);
}
void arrowAtEnd(float pen, const FigureArc &arc)
{
    const float k = outwardTurn(arc.R);
    const float stop = arc.A0 + arc.Sweep;
    if (arc.Sweep > 0)
        Gg_Arrow(pen, arc.end.x, arc.end.y, stop + 90 - k, -1);
    else if (arc.Sweep < 0)
        Gg_Arrow(pen, arc.end.x, arc.end.y, stop - 90 + k, -1);
}
// Heads at both ends pointing into the arc, each with a straight tail.
void inwardArrows(float pen, const FigureArc &arc)
{
    const float stop = arc.A0 + arc.Sweep;
    if (arc.Sweep > 0) {
        Gg_Arrow(pen, arc.start.x, arc.start.y, arc.A0 + 90, kInwardTail);
        Gg_Arrow(pen, arc.end.x, arc.end.y, stop - 90, kInwardTail);
    } else if (arc.Sweep < 0) {
        Gg_Arrow(pen, arc.start.x, arc.start.y, arc.A0 - 90, kInwardTail);
        Gg_Arrow(pen, arc.end.x, arc.end.y, stop + 90, kInwardTail);
    }
}

// The join or the arrow heads of an open arc's units digit.
void decorate(int units, float arrowPen, const FigureArc &arc, FormPoint start, ColorValue pen)
{
    switch (units) {
    case 2:
        joinFromLastEnd(start, pen);
        break;
    case 3:
        arrowAtStart(arrowPen, arc);
        break;
    case 4:
        arrowAtEnd(arrowPen, arc);
        break;
    case 5:
        arrowAtStart(arrowPen, arc);
        arrowAtEnd(arrowPen, arc);
        break;
    case 6:
        inwardArrows(arrowPen, arc);
        break;
    default:
        break;
    }
}

// The centre of the circle through three points: where the perpendicular
// bisectors of the chords 1-2 and 2-3 meet. The slope of a bisector exists
// only for a chord that is not horizontal. None for points on one straight
// line.
std::optional<FigurePoint> centreThrough(FigurePoint p1, FigurePoint p2, FigurePoint p3)
{
    if ((p1.x == p2.x && p2.x == p3.x) || (p1.y == p2.y && p2.y == p3.y))
        return std::nullopt;
    const float m12x = (p1.x + p2.x) / 2, m12y = (p1.y + p2.y) / 2;
    const float m23x = (p2.x + p3.x) / 2, m23y = (p2.y + p3.y) / 2;
    if (p1.y == p2.y) {
        const float e = -(p3.x - p2.x) / (p3.y - p2.y);
        const float u = (p1.x + p2.x) / 2;
        return FigurePoint{u, e * (u - m23x) + m23y};
    }
    const float a = -(p2.x - p1.x) / (p2.y - p1.y);
    if (p2.y == p3.y) {
        const float u = (p2.x + p3.x) / 2;
        return FigurePoint{u, a * (u - m12x) + m12y};
    }
    const float e = -(p3.x - p2.x) / (p3.y - p2.y);
    if (a == e)
        return std::nullopt; // one slanting straight line
    const float b1 = m12y - a * m12x;
    const float b2 = m23y - e * m23x;
    const float u = -(b1 - b2) / (a - e);
    return FigurePoint{u, a * u + b1};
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
    keepOffHalfTurn(Sweep);
    Gg_Pen(Code);
    const float arrowPen = Pround(Frac_5(std::fabs(Code)), 4);
    keepOffZero(A0, Sweep);
    const ArcTyp typ = readTyp(Code);

    const FigureArc arc{X, Y, R, A0, Sweep, onCircle(X, Y, R, A0), onCircle(X, Y, R, A0 + Sweep)};
    const FormPoint start = figureToForm(arc.start.x, arc.start.y);
    const FormPoint end = figureToForm(arc.end.x, arc.end.y);
    const FormArc onForm = formArc(arc);

    Surface &s = PubObj->surface();
    const ColorValue pen = PenColor();
    if (G_Fill) {
        fillArc(s, arc, onForm, pen, typ.hundreds == 2);
    } else {
        onForm.draw(s, R / G_Scale, pen);
        if (!onForm.full)
            decorate(typ.units, arrowPen, arc, start, pen);
    }
    // The closing line takes the pen the arc left (after the black radii
    // black, after a fill width 1), but never the cross's white one.
    const FigurePen outlinePen = currentPen();
    if (Code < 0)
        Gg_Cross(0.0001f, X, Y, A0, R + G_Scale);
    G_XEnd = end.x;
    G_YEnd = end.y;
    if (typ.tens == 1) {
        G_X1st = start.x;
        G_Y1st = start.y;
    } else if (typ.tens == 2) {
        restorePen(outlinePen);
        closeOutline(end, PenColor());
    }
    Gg_Reset();
}

void Gc_3P(float Code, float X1, float Y1, float X2, float Y2, float X3, float Y3)
{
    ensureFigureScale();
    const std::optional<FigurePoint> centre = centreThrough({X1, Y1}, {X2, Y2}, {X3, Y3});
    if (!centre) {
        Gi(Code, X1, Y1, X3, Y3);
        return;
    }
    const float u = centre->x, v = centre->y;
    const float r = Dist_2P(u, v, X1, Y1);
    const float a1 = static_cast<float>(Dir_2P(u, v, X1, Y1));
    const float a2 = static_cast<float>(Dir_2P(u, v, X2, Y2));
    const float a3 = static_cast<float>(Dir_2P(u, v, X3, Y3));
    const bool counterClockwise =
        (a1 < a2 && a2 < a3) || (a3 < a1 && a1 < a2) || (a2 < a3 && a3 < a1);
    const float direction = counterClockwise ? 1 : -1;
    Pnt_Tab[0][0] = direction;
    Gc(Code, u, v, r, a1, arcSweep(a1, a3, direction));
    Pnt_Tab[1][0] = u;
    Pnt_Tab[2][0] = v;
    Pnt_Tab[3][0] = r;
    Pnt_Tab[4][0] = a1;
    Pnt_Tab[5][0] = a2;
    Pnt_Tab[6][0] = a3;
}

float arcSweep(float from, float to, float direction)
{
    float sweep = to - from;
    if (direction == 1 && sweep < 0)
        sweep += 360;
    else if (direction == -1 && sweep > 0)
        sweep -= 360;
    return sweep;
}

} // namespace kirofen
