// SPDX-License-Identifier: MIT
#include "figures/outlines.h"

#include "draw/text.h"
#include "figures/arcs.h"
#include "figures/frame.h"
#include "figures/segments.h"
#include "numeric/angles.h"
#include "numeric/named_values.h"
#include "numeric/number_text.h"
#include "numeric/random.h"
#include "numeric/rounding.h"
#include "numeric/straight_lines.h"
#include "numeric/triangles.h"
#include "numeric/trig.h"
#include "numeric/work_values.h"
#include "platform/services.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace kirofen {

namespace {

// The working tables hold rows 0-100: the rows drawn and a cyclic
// neighbour on either side.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 99;
constexpr std::size_t kWorkRows = 101;

struct Point {
    float x = 0;
    float y = 0;
};

// One row of a working table.
struct WorkRow {
    float flag = 0;
    Point at;     // centre or corner in the shape's axes, then placed
    float radius = 0;
};
using WorkTable = std::array<WorkRow, kWorkRows>;

std::size_t at(int i) { return static_cast<std::size_t>(i); }
float &cell(int column, int row) { return Pnt_Tab[at(column)][at(row)]; }

bool rangeFits(std::int16_t iStart, std::int16_t iEnd)
{
    return iStart <= iEnd && iStart >= kFirstRow && iEnd <= kLastRow;
}

// A point of the shape's axes turned by A about (X, Y).
struct Placement {
    float X, Y;
    double c, s;
    Placement(float x, float y, float a) : X(x), Y(y), c(CosD(a)), s(SinD(a)) {}
    Point operator()(Point p) const
    {
        return {static_cast<float>(X + p.x * c - p.y * s), static_cast<float>(Y + p.x * s + p.y * c)};
    }
};

// The rows just before and after the range repeat its last and first.
void wrap(WorkTable &w, int iStart, int iEnd)
{
    w[at(iStart - 1)] = w[at(iEnd)];
    w[at(iEnd + 1)] = w[at(iStart)];
}

float dist(Point a, Point b) { return Dist_2P(a.x, a.y, b.x, b.y); }
float dir(Point from, Point to) { return static_cast<float>(Dir_2P(from.x, from.y, to.x, to.y)); }
Point along(Point p, float length, double angle)
{
    return {static_cast<float>(p.x + length * CosD(angle)), static_cast<float>(p.y + length * SinD(angle))};
}

// An angle brought into 0-360 by one step.
float oneStep360(float a)
{
    if (a < 0)
        return a + 360;
    if (a > 360)
        return a - 360;
    return a;
}

// An angle brought into 0 to below 360 however far out it lies.
float into360(float a)
{
    float r = static_cast<float>(std::fmod(static_cast<double>(a), 360.0));
    if (r < 0)
        r += 360;
    return r;
}

// Bisector, half angle and turning sign at a corner from the directions
// towards the previous (from) and the next (to) point: the sign is -1
// where the outline turns clockwise, the half angle 0 where the edges
// double back.
struct Corner {
    float bisector;
    float half;
    float sign;
};
Corner cornerOf(float from, float to)
{
    const float b = (from + to) / 2;
    if (to > from && to < from + 180)
        return {b, (to - from) / 2, -1};
    if (to > from)
        return {b + 180, b + 180 - to, 1};
    if (to < from - 180)
        return {b - 180, to - (b - 180), -1};
    return {b, (from - to) / 2, 1};
}

[[noreturn]] void refuseRow(const QString &condition, int row)
{
    Refuse(condition + QStringLiteral("   i = ") + NumText(row), QStringLiteral("Sub DRAW_R"));
}

// The direction from a corner along its edge towards a neighbour: to the
// neighbour's point, or along the tangent to its circle passed on side
// flag, s being the sine of the angle between the two.
float edgeTowards(Point corner, const WorkRow &neighbour, float s, float side)
{
    const float d = dir(corner, neighbour.at);
    if (neighbour.flag == 0)
        return d;
    return into360(static_cast<float>(d + side * neighbour.flag * AsnD(s)));
}

// A corner row becomes the rounding circle that the outline passes on
// the side it turns to.
void roundCorner(WorkTable &w, int i)
{
    WorkRow &k = w[at(i)];
    const WorkRow &p = w[at(i - 1)];
    const WorkRow &n = w[at(i + 1)];
    const float c21 = dist(k.at, p.at), c23 = dist(k.at, n.at);
    const float r1 = p.radius, r3 = n.radius;
    if (p.flag != 0 && r1 >= c21)
        Refuse(QStringLiteral("R1 >= C21   R1 = ") + NumText(r1) + QStringLiteral("  C21 = ") + NumText(c21),
               QStringLiteral("Sub DRAW_R"));
    if (n.flag != 0 && r3 >= c23)
        Refuse(QStringLiteral("R3 >= C23"), QStringLiteral("Sub DRAW_R"));
    const float dp = r1 > 0 ? c21 : std::sqrt(c21 * c21 - r1 * r1);
    const float dn = r3 > 0 ? c23 : std::sqrt(c23 * c23 - r3 * r3);
    // A corner on a neighbouring corner of radius 0 has no edge to it.
    if (dp == 0 && r1 == 0)
        refuseRow(QStringLiteral("C21 = 0"), i);
    if (dn == 0 && r3 == 0)
        refuseRow(QStringLiteral("C23 = 0"), i);
    const float sp = r1 / dp, sn = r3 / dn;
    if (sp > 1 || sn > 1)
        RefuseValues({{QStringLiteral("i"), i}, {QStringLiteral("R1 / C21s"), sp}, {QStringLiteral("R3 / C23s"), sn}},
                     QStringLiteral("Sub Draw_R"));
    const float am = edgeTowards(k.at, p, sp, 1);
    const float an = edgeTowards(k.at, n, sn, -1);
    const Corner corner = cornerOf(am, an);
    if (!(corner.half > 0))
        refuseRow(QStringLiteral("g = 0"), i);
    k.flag = corner.sign;
    k.at = along(k.at, static_cast<float>(k.radius / SinD(corner.half)), corner.bisector);
}

// Where the tangent from row i's circle reaches row j's circle, as an
// angle about j's centre.
float entryAngle(const WorkRow &j, const WorkRow &i, int row)
{
    const float d = dist(j.at, i.at);
    if (d == 0)
        refuseRow(QStringLiteral("D = 0"), row);
    const float pd = dir(j.at, i.at);
    const float m = (j.radius - i.radius) / d;
    const float o = (j.radius + i.radius) / d;
    float e;
    if (j.flag == 1)
        e = static_cast<float>(pd + 90 - AsnD(i.flag == 1 ? m : o));
    else
        e = static_cast<float>(pd - 90 + AsnD(i.flag == 1 ? o : m));
    return oneStep360(e);
}

// A chain of arcs: the first opens the outline, each further one is
// joined to the one before; closed ends the chain by joining the last to
// the first.
float chainCode(int k, int count, bool closed, float pen)
{
    if (k == 0)
        return 11 + pen;
    if (k == count - 1 && closed)
        return 22 + pen;
    return 2 + pen;
}

} // namespace

void Draw_R(float Code, float X, float Y, float A, std::int16_t iStart, std::int16_t iEnd)
{
    if (!rangeFits(iStart, iEnd)) {
        MsgBox(QStringLiteral("Ista = ") + NumText(iStart) + QStringLiteral("   Iend = ") + NumText(iEnd),
               MsgButtons::Ok, MsgIcon::None, QStringLiteral("Sub Draw_R"));
        return;
    }
    ensureFigureScale();
    Gg_Pen(Code);
    const float c = Pround(Frac_5(std::fabs(Code)), 4);
    const Placement place(X, Y, A);
    if (iStart == iEnd) {
        const Point centre = place({cell(1, iStart), cell(2, iStart)});
        Gc(Code < 0 ? -(1 + c) : 1 + c, centre.x, centre.y, cell(3, iStart), A, 360);
        return;
    }
    if (iEnd - iStart == 1)
        cell(0, iStart) = cell(0, iEnd) = 1;

    WorkTable w{};
    for (int i = iStart; i <= iEnd; ++i) {
        const float flag = cell(0, i);
        if (flag != -1 && flag != 0 && flag != 1)
            refuseRow(QStringLiteral("Flag = ") + NumText(flag), i);
        w[at(i)] = {flag, {cell(1, i), cell(2, i)}, cell(3, i)};
    }
    wrap(w, iStart, iEnd);
    for (int i = iStart; i <= iEnd; ++i)
        if (w[at(i)].flag == 0)
            roundCorner(w, i);

    for (int i = iStart; i <= iEnd; ++i) {
        WorkRow &row = w[at(i)];
        row.at = place(row.at);
        cell(4, i) = cell(6, i) = row.at.x;
        cell(5, i) = cell(7, i) = row.at.y;
    }
    wrap(w, iStart, iEnd);

    for (int j = iStart; j <= iEnd; ++j)
        cell(8, j) = entryAngle(w[at(j)], w[at(j - 1)], j);
    for (int k = iStart; k <= iEnd; ++k) {
        const int next = k == iEnd ? iStart : k + 1;
        // Outer tangents leave at the angle they arrive at; crossing ones
        // half a turn away.
        const bool sameSide = (w[at(k)].flag == 1) == (w[at(next)].flag == 1);
        float exit = sameSide ? cell(8, next) : cell(8, next) - 180;
        if (exit < 0)
            exit += 360;
        if (exit > 360)
            exit -= 360;
        cell(10, k) = exit;
        float sweep = exit - cell(8, k);
        if (w[at(k)].flag == 1 && sweep < 0)
            sweep += 360;
        else if (w[at(k)].flag == -1 && sweep > 0)
            sweep -= 360;
        cell(9, k) = sweep;
    }

    const int count = iEnd - iStart + 1;
    for (int k = 0; k < count; ++k) {
        const int i = iStart + k;
        const WorkRow &row = w[at(i)];
        Gc(chainCode(k, count, true, c), row.at.x, row.at.y, row.radius, cell(8, i), cell(9, i));
    }
    Gg_Reset();
}

void Draw_C(float Code, float X, float Y, float A, std::int16_t iStart, std::int16_t iEnd)
{
    Gg_Pen(Code);
    const float c = Pround(Frac_5(std::fabs(Code)), 4);
    if (!rangeFits(iStart, iEnd))
        Refuse(QStringLiteral("iStart =") + NumText(iStart) + QStringLiteral("   iEnd =") + NumText(iEnd),
               QStringLiteral("Sub Draw_C"));
    const Placement place(X, Y, A);
    if (iStart == iEnd) {
        const Point p = place({cell(1, iStart), cell(2, iStart)});
        Gc(1 + c, p.x, p.y, cell(3, iStart), 0, 360);
        return;
    }
    if (iEnd - iStart == 1) {
        Draw_R(Code, X, Y, A, iStart, iEnd);
        return;
    }

    WorkTable w{};
    for (int i = iStart; i <= iEnd; ++i)
        w[at(i)] = {0, place({cell(1, i), cell(2, i)}), cell(3, i)};
    wrap(w, iStart, iEnd);

    int k = 0;
    for (int i = iStart; i <= iEnd; ++i) {
        const Point corner = w[at(i)].at, previous = w[at(i - 1)].at, next = w[at(i + 1)].at;
        const float radius = w[at(i)].radius;
        const Corner turn = cornerOf(dir(corner, previous), dir(corner, next));
        const float j = turn.half == 0 ? radius : static_cast<float>(radius / SinD(turn.half));
        const Point centre = along(corner, j, turn.bisector);
        const auto start = static_cast<float>(
            Dir_Norm(corner.x, corner.y, previous.x, previous.y, centre.x, centre.y));
        float sweep = turn.sign * 2 * (90 - turn.half);
        // Short of a whole quarter or half turn, so that the arc's end
        // stays off the surface's angle limits.
        if (sweep > 0)
            sweep -= 0.001f;
        else if (sweep < 0)
            sweep += 0.001f;
        cell(6, i) = centre.x;
        cell(7, i) = centre.y;
        cell(8, i) = start;
        cell(9, i) = sweep;

        ++k;
        const float record[] = {static_cast<float>(k), corner.x, corner.y, previous.x, previous.y,
                                next.x, next.y, turn.bisector, turn.half, turn.sign, radius, j,
                                centre.x, centre.y, start, sweep};
        for (std::size_t line = 0; line < std::size(record); ++line)
            Rnd_Tab[line][at(k)] = record[line];
        Rnd_Tab[0][0] = static_cast<float>(k);
    }

    const int count = iEnd - iStart + 1;
    // The last corner closes the outline, leaves it open, or is left out.
    const int drawn = Code == 0 ? count - 1 : count;
    for (int n = 0; n < drawn; ++n) {
        const int i = iStart + n;
        Gc(chainCode(n, count, Code > 0, c), cell(6, i), cell(7, i), w[at(i)].radius, cell(8, i), cell(9, i));
    }
    Gg_Reset();
}

void Draw_3C(float Code, float X0, float Y0, float R0, float X1, float Y1, float R1, float X2,
             float Y2, float R2)
{
    Blend_NG = 0;
    ensureFigureScale();
    const float c = Frac_5(std::fabs(Code));
    const Point p0{X0, Y0}, p1{X1, Y1}, p2{X2, Y2};
    const float d01 = dist(p0, p1), d02 = dist(p0, p2), d12 = dist(p1, p2);
    const float r = std::max(R1, R0 - d01);
    const float t = std::max(R2, R0 - d02);
    // A small circle centred on P0 has no direction from it.
    if (d01 == 0 || d02 == 0) {
        Blend_NG = 1;
        return;
    }
    const auto ao = static_cast<float>(AcsD((R0 - r) / d01));
    const float u = dir(p0, p1);
    const auto ar = static_cast<float>(AcsD((R0 - t) / d02));
    const float v = dir(p0, p2);
    if (std::fabs(u - v) < 0.1f) {
        Blend_NG = 1;
        Cur_Y = 55;
        Print_Val(55, QStringLiteral("Abs(Aoo1)"), std::fabs(u));
        Cur_Y = 60;
        Print_Val(60, QStringLiteral("Abs(Aoo2)"), std::fabs(v));
        return;
    }

    // The tangents from circle 1 and circle 2 to circle 0: B and Dp on the
    // small circles, F and Hp on circle 0.
    const float w = into360(u + ao);
    const float a = into360(v - ar);
    const Point b = along(p1, r, w), dp = along(p2, t, a);
    const Point f = along(p0, R0, w), hp = along(p0, R0, a);
    float arc1 = w - u;
    if (arc1 < 0)
        arc1 += 360;
    float arc2 = v - a;
    if (arc2 < 0)
        arc2 += 360;

    float l = Pround(a - w, 5);
    if (w - 180 - a > 0)
        l = 360 - w + a;
    int kind = 0;
    Point m, uPoint, rb;
    const float o = R0 / 2;
    float pAngle = 0, qAngle = 0;
    // A small circle raised to touch circle 0 makes its ratio 1 but for
    // rounding, which may put it just above 1, out of AsnD's range.
    const float limit = static_cast<float>(AsnD(std::min((R0 - r) / d01, 1.f))
                                           + AsnD(std::min((R0 - t) / d02, 1.f)) + 180);
    if (0 < l && l < limit) {
        kind = 1;
    } else {
        // A blend circle in the corner between the two tangents, outside
        // circle 0.
        const auto gamma = static_cast<float>(FNV(R0, R0, dist(f, hp)));
        const float z = (w < a - 180 ? w + 360 + a : w + a) / 2;
        m = along(p0, static_cast<float>((R0 + o) / CosD(gamma / 2)), z);
        pAngle = into360(w - 180);
        qAngle = into360(a - 180);
        uPoint = along(m, o, pAngle);
        rb = along(m, o, qAngle);
        const float wo = r + o, xo = t + o;
        const float e1 = dist(b, f), e2 = dist(f, uPoint), e3 = dist(dp, hp);
        if (e1 >= e2 && e3 >= e2)
            kind = 2;
        if (e1 >= e2 && e2 >= e3)
            kind = 3;
        if (e1 <= e2 && e2 <= e3)
            kind = 4;
        if (e2 >= e3 && e1 <= e2)
            kind = 5;
        if (kind == 3) {
            // Tangent to circle 2 and to the tangent from circle 1.
            const auto h = static_cast<float>(FNR(dist(p2, b), dist(p2, f), dist(b, f)));
            const auto zz = static_cast<float>(dir(f, b) + AsnD((o - h) / xo));
            m = along(p2, xo, zz);
            arc2 = v - zz;
            if (arc2 < 0)
                arc2 += 360;
            qAngle = zz + 180;
        } else if (kind == 4) {
            // Tangent to circle 1 and to the tangent from circle 2.
            const auto h = static_cast<float>(FNR(dist(p1, dp), dist(p1, hp), dist(dp, hp)));
            const auto zz = static_cast<float>(dir(hp, dp) - AsnD((o - h) / wo));
            m = along(p1, wo, zz);
            arc1 = zz - u;
            if (arc1 < 0)
                arc1 += 360;
            pAngle = zz + 180;
        } else if (kind == 5) {
            // Tangent to both small circles.
            const auto zz = static_cast<float>(dir(p1, p2) - FNV(d12, wo, xo));
            m = along(p1, wo, zz);
            pAngle = zz + 180;
            qAngle = dir(m, rb);
            arc1 = zz - u;
            if (arc1 < 0)
                arc1 += 360;
            arc2 = into360(v - dir(p2, m));
        }
    }
    // Only values that are not numbers fit none of the kinds.
    if (kind == 0) {
        Blend_NG = 1;
        return;
    }

    if (Chk_Mode != 0) {
        Gi(1.9001f, p0.x, p0.y, p1.x, p1.y);
        Gi(2.9001f, b.x, b.y, f.x, f.y);
        Gi(2.9001f, p0.x, p0.y, p2.x, p2.y);
        Gi(2.9001f, dp.x, dp.y, hp.x, hp.y);
        Gi(2.9001f, hp.x, hp.y, p0.x, p0.y);
        Gc(1.09018f, p0.x, p0.y, R0, 0, 360);
        Gc(1.09018f, p1.x, p1.y, r, 0, 360);
        Gc(1.09018f, p2.x, p2.y, t, 0, 360);
        if (kind >= 2) {
            Gi(1.0091f, p0.x, p0.y, m.x, m.y);
            Gi(2.0091f, m.x, m.y, uPoint.x, uPoint.y);
            Gi(1.0091f, m.x, m.y, rb.x, rb.y);
            Gc(1.0091f, m.x, m.y, o, 0, 360);
        }
    }

    Gc(c + 1, p1.x, p1.y, r, u, std::fabs(arc1));
    if (kind == 1) {
        Gc(c + 2, p0.x, p0.y, R0, w, into360(a - w));
    } else {
        float zs = pAngle < qAngle - 180 ? -(360 - qAngle + pAngle) : qAngle - pAngle;
        if (zs < -360)
            zs += 360;
        Gc(c + 2, m.x, m.y, o, pAngle, zs);
    }
    const float last = into360(arc2);
    Gc(c + 2, p2.x, p2.y, t, v - last, last);
}

} // namespace kirofen
