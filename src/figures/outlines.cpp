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
// Out of line on purpose: inlined, GCC 12's SLP vectorizer may take the
// coordinates of a point just placed before their rounding to single, so
// that points placed from it come out a last bit apart.
[[gnu::noinline]] Point along(Point p, float length, double angle)
{
    return {static_cast<float>(p.x + length * CosD(angle)), static_cast<float>(p.y + length * SinD(angle))};
}

// A negative angle brought up by one turn.
float upOneTurnIfNegative(float a) { return a < 0 ? a + 360 : a; }

// An angle brought into 0-360 by one step.
float oneStep360(float a) { return a > 360 ? a - 360 : upOneTurnIfNegative(a); }

// An angle brought into 0 to below 360 however far out it lies.
float into360(float a)
{
    return upOneTurnIfNegative(static_cast<float>(std::fmod(static_cast<double>(a), 360.0)));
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

// Row i of the point table as a working row; a side flag other than -1,
// 0 and 1 ends the program.
WorkRow readRow(int i)
{
    const float flag = cell(0, i);
    if (flag != -1 && flag != 0 && flag != 1)
        refuseRow(QStringLiteral("Flag = ") + NumText(flag), i);
    return {flag, {cell(1, i), cell(2, i)}, cell(3, i)};
}

// The rows placed on the figure, their centres written to columns 4-7.
void placeRows(WorkTable &w, int iStart, int iEnd, const Placement &place)
{
    for (int i = iStart; i <= iEnd; ++i) {
        WorkRow &row = w[at(i)];
        row.at = place(row.at);
        cell(4, i) = cell(6, i) = row.at.x;
        cell(5, i) = cell(7, i) = row.at.y;
    }
    wrap(w, iStart, iEnd);
}

// Each circle's entry angle (column 8), exit angle (10) and sweep (9):
// it is entered where the tangent from the circle before arrives, and
// left where the tangent to the next one starts.
void tangentAngles(const WorkTable &w, int iStart, int iEnd)
{
    for (int j = iStart; j <= iEnd; ++j)
        cell(8, j) = entryAngle(w[at(j)], w[at(j - 1)], j);
    for (int k = iStart; k <= iEnd; ++k) {
        const int next = k == iEnd ? iStart : k + 1;
        // Outer tangents leave at the angle they arrive at; crossing ones
        // half a turn away.
        const bool sameSide = (w[at(k)].flag == 1) == (w[at(next)].flag == 1);
        const float exit = oneStep360(sameSide ? cell(8, next) : cell(8, next) - 180);
        cell(10, k) = exit;
        cell(9, k) = arcSweep(cell(8, k), exit, w[at(k)].flag);
    }
}

// A rounded corner of Draw_C: the arc's centre on the bisector at the
// corner, its start on the edge from the previous point, and a sweep a
// hair short of the turn.
struct CornerArc {
    Corner turn;
    float toCentre; // the distance from the corner to the arc's centre
    Point centre;
    float start, sweep;
};
CornerArc cornerArc(Point corner, Point previous, Point next, float radius)
{
    CornerArc a{};
    a.turn = cornerOf(dir(corner, previous), dir(corner, next));
    a.toCentre = a.turn.half == 0 ? radius : static_cast<float>(radius / SinD(a.turn.half));
    a.centre = along(corner, a.toCentre, a.turn.bisector);
    a.start = static_cast<float>(Dir_Norm(corner.x, corner.y, previous.x, previous.y, a.centre.x, a.centre.y));
    a.sweep = a.turn.sign * 2 * (90 - a.turn.half);
    // Short of a whole quarter or half turn, so that the arc's end stays
    // off the surface's angle limits.
    if (a.sweep > 0)
        a.sweep -= 0.001f;
    else if (a.sweep < 0)
        a.sweep += 0.001f;
    return a;
}

// The k-th corner in Rnd_Tab, for the caller to look at.
void recordCorner(int k, Point corner, Point previous, Point next, float radius, const CornerArc &a)
{
    const float record[] = {static_cast<float>(k), corner.x, corner.y, previous.x, previous.y,
                            next.x, next.y, a.turn.bisector, a.turn.half, a.turn.sign, radius, a.toCentre,
                            a.centre.x, a.centre.y, a.start, a.sweep};
    for (std::size_t line = 0; line < std::size(record); ++line)
        Rnd_Tab[line][at(k)] = record[line];
    Rnd_Tab[0][0] = static_cast<float>(k);
}

// Circle 0 with circles 1 and 2 inside it, each raised where it falls
// short of circle 0 so that it touches it, and the tangents that join
// each small circle to circle 0.
struct ThreeCircles {
    Point p0, p1, p2;
    float R0;
    float r1, r2;     // the radii of circles 1 and 2 as raised
    float d01, d02, d12;
    float dir1, dir2; // directions from P0 to P1 and to P2
    // Directions of the tangent points from the centres: of B on circle 1
    // and F on circle 0, and of Dp on circle 2 and Hp on circle 0.
    float tangent1, tangent2;
    Point b, f, dp, hp;
};

// How the outline turns from the tangent at F to the one at Hp: kind 1
// along circle 0; kinds 2-5 around a blend circle of half circle 0's
// radius outside it, set between both tangents (2), touching circle 2
// and the first tangent (3), circle 1 and the second tangent (4), or
// both small circles (5). Kind 0: values that are no numbers.
struct Blend {
    int kind = 0;
    float radius = 0;
    Point centre;
    Point onTangent1, onTangent2; // where the blend circle set between the tangents meets them
    float start = 0, end = 0;     // directions from its centre to where it begins and ends
    float arc1 = 0, arc2 = 0;     // the sweeps on circles 1 and 2
};

// The directions of the tangents' points from the centres, and the points:
// B and F where the tangent from circle 1 touches circle 1 and circle 0,
// Dp and Hp where the one from circle 2 does.
void placeTangents(ThreeCircles &t)
{
    const auto ao = static_cast<float>(AcsD((t.R0 - t.r1) / t.d01));
    const auto ar = static_cast<float>(AcsD((t.R0 - t.r2) / t.d02));
    t.tangent1 = into360(t.dir1 + ao);
    t.tangent2 = into360(t.dir2 - ar);
    t.b = along(t.p1, t.r1, t.tangent1);
    t.dp = along(t.p2, t.r2, t.tangent2);
    t.f = along(t.p0, t.R0, t.tangent1);
    t.hp = along(t.p0, t.R0, t.tangent2);
}

// Whether the arc of circle 0 from F to Hp is short enough to join the
// tangents: shorter than the half turn and the two tangent angles.
bool alongCircle0(const ThreeCircles &t)
{
    float l = Pround(t.tangent2 - t.tangent1, 5);
    if (t.tangent1 - 180 - t.tangent2 > 0)
        l = 360 - t.tangent1 + t.tangent2;
    // A small circle raised to touch circle 0 makes its ratio 1 but for
    // rounding, which may put it just above 1, out of AsnD's range.
    const float limit = static_cast<float>(AsnD(std::min((t.R0 - t.r1) / t.d01, 1.f))
                                           + AsnD(std::min((t.R0 - t.r2) / t.d02, 1.f)) + 180);
    return 0 < l && l < limit;
}

// The blend circle moved to touch circle 2 and the tangent from circle 1;
// offTangent is the distance of circle 2's centre from that tangent,
// toBlend the direction from circle 2's centre to the blend circle's.
void touchCircle2(const ThreeCircles &t, Blend &k)
{
    const float reach = t.r2 + k.radius;
    const auto offTangent = static_cast<float>(FNR(dist(t.p2, t.b), dist(t.p2, t.f), dist(t.b, t.f)));
    const auto toBlend = static_cast<float>(dir(t.f, t.b) + AsnD((k.radius - offTangent) / reach));
    k.centre = along(t.p2, reach, toBlend);
    k.arc2 = upOneTurnIfNegative(t.dir2 - toBlend);
    k.end = toBlend + 180;
}

// The same, touching circle 1 and the tangent from circle 2.
void touchCircle1(const ThreeCircles &t, Blend &k)
{
    const float reach = t.r1 + k.radius;
    const auto offTangent = static_cast<float>(FNR(dist(t.p1, t.dp), dist(t.p1, t.hp), dist(t.dp, t.hp)));
    const auto toBlend = static_cast<float>(dir(t.hp, t.dp) - AsnD((k.radius - offTangent) / reach));
    k.centre = along(t.p1, reach, toBlend);
    k.arc1 = upOneTurnIfNegative(toBlend - t.dir1);
    k.start = toBlend + 180;
}

// The same, touching both small circles.
void touchBoth(const ThreeCircles &t, Blend &k)
{
    const float reach1 = t.r1 + k.radius, reach2 = t.r2 + k.radius;
    const auto toBlend = static_cast<float>(dir(t.p1, t.p2) - FNV(t.d12, reach1, reach2));
    k.centre = along(t.p1, reach1, toBlend);
    k.start = toBlend + 180;
    k.end = dir(k.centre, k.onTangent2);
    k.arc1 = upOneTurnIfNegative(toBlend - t.dir1);
    k.arc2 = into360(t.dir2 - dir(t.p2, k.centre));
}

// The blend circle in the corner between the two tangents, outside
// circle 0, then moved where it would cut a small circle.
void blendCircle(const ThreeCircles &t, Blend &k)
{
    k.radius = t.R0 / 2;
    // gamma: the angle at P0 between F and Hp; z: the direction of its
    // bisector.
    const auto gamma = static_cast<float>(FNV(t.R0, t.R0, dist(t.f, t.hp)));
    const float z = (t.tangent1 < t.tangent2 - 180 ? t.tangent1 + 360 + t.tangent2 : t.tangent1 + t.tangent2) / 2;
    k.centre = along(t.p0, static_cast<float>((t.R0 + k.radius) / CosD(gamma / 2)), z);
    k.start = into360(t.tangent1 - 180);
    k.end = into360(t.tangent2 - 180);
    k.onTangent1 = along(k.centre, k.radius, k.start);
    k.onTangent2 = along(k.centre, k.radius, k.end);
    // The tangent lengths from B to F, from F to the blend circle and from
    // Dp to Hp decide which circles it must touch.
    const float e1 = dist(t.b, t.f), e2 = dist(t.f, k.onTangent1), e3 = dist(t.dp, t.hp);
    if (e1 >= e2 && e3 >= e2)
        k.kind = 2;
    if (e1 >= e2 && e2 >= e3)
        k.kind = 3;
    if (e1 <= e2 && e2 <= e3)
        k.kind = 4;
    if (e2 >= e3 && e1 <= e2)
        k.kind = 5;
    if (k.kind == 3)
        touchCircle2(t, k);
    else if (k.kind == 4)
        touchCircle1(t, k);
    else if (k.kind == 5)
        touchBoth(t, k);
}

Blend chooseBlend(const ThreeCircles &t)
{
    Blend k;
    k.arc1 = upOneTurnIfNegative(t.tangent1 - t.dir1);
    k.arc2 = upOneTurnIfNegative(t.dir2 - t.tangent2);
    if (alongCircle0(t))
        k.kind = 1;
    else
        blendCircle(t, k);
    return k;
}

// The centre lines, the tangents and the circles, and the blend circle
// with its radii to the tangents, as the outline was found.
void drawConstruction(const ThreeCircles &t, const Blend &k)
{
    Gi(1.9001f, t.p0.x, t.p0.y, t.p1.x, t.p1.y);
    Gi(2.9001f, t.b.x, t.b.y, t.f.x, t.f.y);
    Gi(2.9001f, t.p0.x, t.p0.y, t.p2.x, t.p2.y);
    Gi(2.9001f, t.dp.x, t.dp.y, t.hp.x, t.hp.y);
    Gi(2.9001f, t.hp.x, t.hp.y, t.p0.x, t.p0.y);
    Gc(1.09018f, t.p0.x, t.p0.y, t.R0, 0, 360);
    Gc(1.09018f, t.p1.x, t.p1.y, t.r1, 0, 360);
    Gc(1.09018f, t.p2.x, t.p2.y, t.r2, 0, 360);
    if (k.kind >= 2) {
        Gi(1.0091f, t.p0.x, t.p0.y, k.centre.x, k.centre.y);
        Gi(2.0091f, k.centre.x, k.centre.y, k.onTangent1.x, k.onTangent1.y);
        Gi(1.0091f, k.centre.x, k.centre.y, k.onTangent2.x, k.onTangent2.y);
        Gc(1.0091f, k.centre.x, k.centre.y, k.radius, 0, 360);
    }
}

// The arc of circle 1, the arc of circle 0 or of the blend circle, and the
// arc of circle 2, each joined to the one before.
void drawBlendOutline(float pen, const ThreeCircles &t, const Blend &k)
{
    Gc(pen + 1, t.p1.x, t.p1.y, t.r1, t.dir1, std::fabs(k.arc1));
    if (k.kind == 1) {
        Gc(pen + 2, t.p0.x, t.p0.y, t.R0, t.tangent1, into360(t.tangent2 - t.tangent1));
    } else {
        float sweep = k.start < k.end - 180 ? -(360 - k.end + k.start) : k.end - k.start;
        if (sweep < -360)
            sweep += 360;
        Gc(pen + 2, k.centre.x, k.centre.y, k.radius, k.start, sweep);
    }
    const float last = into360(k.arc2);
    Gc(pen + 2, t.p2.x, t.p2.y, t.r2, t.dir2 - last, last);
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
    for (int i = iStart; i <= iEnd; ++i)
        w[at(i)] = readRow(i);
    wrap(w, iStart, iEnd);
    for (int i = iStart; i <= iEnd; ++i)
        if (w[at(i)].flag == 0)
            roundCorner(w, i);
    placeRows(w, iStart, iEnd, place);
    tangentAngles(w, iStart, iEnd);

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
    for (int i = iStart; i <= iEnd; ++i) {
        const Point corner = w[at(i)].at, previous = w[at(i - 1)].at, next = w[at(i + 1)].at;
        const float radius = w[at(i)].radius;
        const CornerArc arc = cornerArc(corner, previous, next, radius);
        cell(6, i) = arc.centre.x;
        cell(7, i) = arc.centre.y;
        cell(8, i) = arc.start;
        cell(9, i) = arc.sweep;
        recordCorner(i - iStart + 1, corner, previous, next, radius, arc);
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
    const float pen = Frac_5(std::fabs(Code));
    ThreeCircles t{};
    t.p0 = {X0, Y0};
    t.p1 = {X1, Y1};
    t.p2 = {X2, Y2};
    t.R0 = R0;
    t.d01 = dist(t.p0, t.p1);
    t.d02 = dist(t.p0, t.p2);
    t.d12 = dist(t.p1, t.p2);
    t.r1 = std::max(R1, R0 - t.d01);
    t.r2 = std::max(R2, R0 - t.d02);
    // A small circle centred on P0 has no direction from it.
    if (t.d01 == 0 || t.d02 == 0) {
        Blend_NG = 1;
        return;
    }
    t.dir1 = dir(t.p0, t.p1);
    t.dir2 = dir(t.p0, t.p2);
    placeTangents(t);
    if (std::fabs(t.dir1 - t.dir2) < 0.1f) {
        Blend_NG = 1;
        Cur_Y = 55;
        Print_Val(55, QStringLiteral("Abs(Aoo1)"), std::fabs(t.dir1));
        Cur_Y = 60;
        Print_Val(60, QStringLiteral("Abs(Aoo2)"), std::fabs(t.dir2));
        return;
    }
    const Blend blend = chooseBlend(t);
    // Only values that are not numbers fit none of the kinds.
    if (blend.kind == 0) {
        Blend_NG = 1;
        return;
    }
    if (Chk_Mode != 0)
        drawConstruction(t, blend);
    drawBlendOutline(pen, t, blend);
}

} // namespace kirofen
