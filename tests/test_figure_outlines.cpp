// SPDX-License-Identifier: MIT
// Outlines of arcs joined by tangents: belts around circles and rounded
// corners, rounded polygons, two circles joined inside a large one. What
// they leave in the point table and in Rnd_Tab, that every join touches
// both arcs it joins and leaves the first where it ended, and their
// refusals.

#include "calls.h"
#include "drawing.h"
#include "form_test.h"
#include "figures/frame.h"
#include "figures/outlines.h"
#include "figures/state.h"
#include "numeric/random.h"
#include "numeric/straight_lines.h"
#include "numeric/trig.h"
#include "numeric/work_values.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

using Row = QList<float>; // flag, x, y, radius

// Rows from `first` on: columns 0-3.
void setRows(int first, const QList<Row> &rows)
{
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < 4; ++c)
            Pnt_Tab[static_cast<std::size_t>(c)][static_cast<std::size_t>(first + i)] = rows[i][c];
}

float cell(int column, int row) { return Pnt_Tab[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]; }

// An arc of an outline in figure terms.
struct Arc {
    float cx, cy, r, start, sweep;
};

// The arcs rows first..last of the point table describe: centre in
// columns 6, 7, radius in 3, start angle in 8, sweep in 9.
QList<Arc> arcsOfRows(int first, int last)
{
    QList<Arc> arcs;
    for (int i = first; i <= last; ++i)
        arcs << Arc{cell(6, i), cell(7, i), cell(3, i), cell(8, i), cell(9, i)};
    return arcs;
}

QPointF onForm(float x, float y)
{
    const FormPoint p = figureToForm(x, y);
    return {p.x, p.y};
}
QPointF pointAt(const Arc &a, double angle)
{
    return onForm(static_cast<float>(a.cx + a.r * CosD(angle)), static_cast<float>(a.cy + a.r * SinD(angle)));
}
double length(QPointF v) { return std::hypot(v.x(), v.y()); }

// The distance of c from the line through a and b.
double distanceFromLine(QPointF c, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    return std::fabs(d.x() * (c.y() - a.y()) - d.y() * (c.x() - a.x())) / length(d);
}

constexpr double kTolerance = 0.01; // mm

// What is wrong with the joins of an outline drawn on the current form:
// each arc is drawn about its centre with its radius; from the end of each
// arc a line runs to the start of the next (the closing line, from the
// first start to the last end, counts either way round), touching both
// circles, leaving the first arc in the way it was going.
QStringList outlineFaults(const QList<Arc> &arcs, bool closed)
{
    QStringList faults;
    const auto &ops = PubObj->surface().ops();
    const double scale = G_Scale;
    for (int k = 0; k < arcs.size(); ++k) {
        const Arc &a = arcs[k];
        const QPointF centre = onForm(a.cx, a.cy);
        double span = 0;
        for (const SurfaceOp &op : ops)
            if (op.kind == SurfaceOp::Circle && op.arc && length(QPointF(op.x1, op.y1) - centre) < 1e-3
                && std::fabs(op.radius - a.r / scale) < 1e-3) {
                double s = op.end - op.start;
                if (s < 0)
                    s += 2 * M_PI;
                span += s;
            }
        if (std::fabs(span * 180 / M_PI - std::fabs(a.sweep)) > 0.02)
            faults << QStringLiteral("arc %1: drawn over %2 degrees, not %3").arg(k).arg(span * 180 / M_PI).arg(a.sweep);
    }
    const int joins = closed ? static_cast<int>(arcs.size()) : static_cast<int>(arcs.size()) - 1;
    for (int k = 0; k < joins; ++k) {
        const Arc &a = arcs[k];
        const Arc &b = arcs[(k + 1) % arcs.size()];
        const QPointF from = pointAt(a, a.start + a.sweep), to = pointAt(b, b.start);
        const SurfaceOp *join = nullptr;
        for (const SurfaceOp &op : ops) {
            if (op.kind != SurfaceOp::Line)
                continue;
            const QPointF p1(op.x1, op.y1), p2(op.x2, op.y2);
            if ((length(p1 - from) < kTolerance && length(p2 - to) < kTolerance)
                || (length(p2 - from) < kTolerance && length(p1 - to) < kTolerance))
                join = &op;
        }
        const QString name = QStringLiteral("join %1 (%2,%3 to %4,%5)")
                                 .arg(k).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
        if (!join) {
            faults << name + QStringLiteral(": no line from the end of one arc to the start of the next");
            continue;
        }
        if (length(to - from) < kTolerance)
            continue;
        for (const Arc *arc : {&a, &b}) {
            const double d = distanceFromLine(onForm(arc->cx, arc->cy), from, to);
            if (std::fabs(d - arc->r / scale) > kTolerance)
                faults << name + QStringLiteral(": %1 from the centre %2,%3 of radius %4")
                                     .arg(d).arg(arc->cx).arg(arc->cy).arg(arc->r / scale);
        }
        // The way the first arc goes at its end, on the form (Y down).
        const double end = G_Ang + a.start + a.sweep + (a.sweep >= 0 ? 90 : -90);
        const QPointF way(CosD(end), -SinD(end));
        const QPointF along = (to - from) / length(to - from);
        if (a.r > 0 && way.x() * along.x() + way.y() * along.y() < 0.9999)
            faults << name + QStringLiteral(": leaves the arc across its way");
    }
    return faults;
}

void checkOutline(const QList<Arc> &arcs, bool closed)
{
    const QStringList faults = outlineFaults(arcs, closed);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void compareNear(float got, float expected, float tolerance, const QString &what)
{
    QVERIFY2(std::fabs(got - expected) <= tolerance,
             qPrintable(QStringLiteral("%1: %2, expected %3").arg(what).arg(got).arg(expected)));
}

// Every cell of rows before and after a range holds this, to show the
// routines write nothing outside it.
constexpr float kUntouched = 99;
void fenceRows(int before, int after)
{
    for (std::size_t c = 0; c <= 15; ++c) {
        Pnt_Tab[c][static_cast<std::size_t>(before)] = kUntouched;
        Pnt_Tab[c][static_cast<std::size_t>(after)] = kUntouched;
    }
}
void checkFence(int before, int after)
{
    for (int c = 0; c <= 15; ++c) {
        QCOMPARE(cell(c, before), kUntouched);
        QCOMPARE(cell(c, after), kUntouched);
    }
}

const QList<Row> kSquare{{0, 0, 0, 2}, {0, 10, 0, 2}, {0, 10, 10, 2}, {0, 0, 10, 2}};

} // namespace

class TestFigureOutlines : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    Surface &surface() { return form_->surface(); }

protected:
    void setUp() override
    {
        form_ = &fx_.plainForm();
    }

private slots:
    // --- Draw_R -------------------------------------------------------------

    // Pulleys of radii 10 and 5, 40 apart: the belt runs on their outer
    // tangents, which touch both at the same angle, asin(5 / 40) =
    // 7.18076° off the normal of the line of centres; the larger pulley
    // takes 180 + 2 x 7.18076 degrees of it.
    void belt_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("angle");
        QTest::addColumn<QList<float>>("centres"); // x, y of both
        QTest::addColumn<QList<float>>("entries");
        QTest::addColumn<QList<float>>("exits");
        QTest::addColumn<QList<float>>("sweeps");
        QTest::newRow("in place") << 20.f << 30.f << 0.f << QList<float>{20, 30, 60, 30}
                                  << QList<float>{82.81924f, 277.18076f} << QList<float>{277.18076f, 82.81924f}
                                  << QList<float>{194.36152f, 165.63848f};
        QTest::newRow("turned 90") << 20.f << 30.f << 90.f << QList<float>{20, 30, 20, 70}
                                   << QList<float>{172.81924f, 7.18076f} << QList<float>{7.18076f, 172.81924f}
                                   << QList<float>{194.36152f, 165.63848f};
    }
    void belt()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, angle);
        QFETCH(QList<float>, centres);
        QFETCH(QList<float>, entries);
        QFETCH(QList<float>, exits);
        QFETCH(QList<float>, sweeps);
        setRows(5, {{0, 0, 0, 10}, {-1, 40, 0, 5}});
        fenceRows(4, 7);
        Draw_R(.009f, x, y, angle, 5, 6);
        for (int k = 0; k < 2; ++k) {
            const int row = 5 + k;
            QCOMPARE(cell(0, row), 1.f);
            for (int c : {4, 6})
                compareNear(cell(c, row), centres[2 * k], 1e-4f, QStringLiteral("x of row %1").arg(row));
            for (int c : {5, 7})
                compareNear(cell(c, row), centres[2 * k + 1], 1e-4f, QStringLiteral("y of row %1").arg(row));
            compareNear(cell(8, row), entries[k], 1e-3f, QStringLiteral("entry of row %1").arg(row));
            compareNear(cell(9, row), sweeps[k], 1e-3f, QStringLiteral("sweep of row %1").arg(row));
            compareNear(cell(10, row), exits[k], 1e-3f, QStringLiteral("exit of row %1").arg(row));
        }
        checkFence(4, 7);
        checkOutline(arcsOfRows(5, 6), true);
        QCOMPARE(drawing(false).first().section(' ', 4), QStringLiteral("#0000ff w1"));
    }

    // Corners become rounding circles: centre radius / sin g inside along
    // the bisector; the outline passes them on the side it turns to.
    void cornersOfDrawR_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QList<float>>("centres"); // x, y of each row, placed at 50, 60
        QTest::addColumn<QList<float>>("sweeps");
        QTest::newRow("square counter-clockwise")
            << kSquare << QList<float>{52, 62, 58, 62, 58, 68, 52, 68} << QList<float>{90, 90, 90, 90};
        QTest::newRow("square clockwise")
            << QList<Row>{{0, 0, 0, 2}, {0, 0, 10, 2}, {0, 10, 10, 2}, {0, 10, 0, 2}}
            << QList<float>{52, 62, 52, 68, 58, 68, 58, 62} << QList<float>{-90, -90, -90, -90};
        QTest::newRow("a notch: one corner turns the other way")
            << QList<Row>{{0, 0, 0, 1}, {0, 20, 0, 1}, {0, 20, 20, 1}, {0, 10, 10, 1}, {0, 0, 20, 1}}
            << QList<float>{51, 61, 69, 61, 69, 77.58579f, 60, 71.41421f, 51, 77.58579f}
            << QList<float>{90, 90, 135, -90, 135};
        QTest::newRow("radius 0: sharp corners at the corners themselves")
            << QList<Row>{{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}} << QList<float>{50, 60, 60, 60, 50, 70}
            << QList<float>{90, 135, 135};
        // Symmetric about x + y = 30; the corner's half angle is
        // (189.5941 - 80.4059) / 2 = 54.5941 degrees, asin(1 / 6) off the lines
        // to the centres.
        QTest::newRow("a corner between two pulleys")
            << QList<Row>{{1, 0, 0, 5}, {0, 30, 0, 2}, {1, 30, 30, 5}}
            << QList<float>{50, 60, 78.26434f, 61.73566f, 80, 90} << QList<float>{144.5941f, 70.8119f, 144.5941f};
    }
    void cornersOfDrawR()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QList<float>, centres);
        QFETCH(QList<float>, sweeps);
        setRows(1, rows);
        Draw_R(1, 50, 60, 0, 1, static_cast<std::int16_t>(rows.size()));
        for (int k = 0; k < rows.size(); ++k) {
            compareNear(cell(6, k + 1), centres[2 * k], 1e-3f, QStringLiteral("x of row %1").arg(k + 1));
            compareNear(cell(7, k + 1), centres[2 * k + 1], 1e-3f, QStringLiteral("y of row %1").arg(k + 1));
            compareNear(cell(9, k + 1), sweeps[k], 2e-3f, QStringLiteral("sweep of row %1").arg(k + 1));
            QCOMPARE(cell(0, k + 1), rows[k][0]);
        }
        checkOutline(arcsOfRows(1, static_cast<int>(rows.size())), true);
    }

    // However the outline winds, each join touches both arcs and leaves
    // the first where it ended, in the way it went.
    void joinsAreTangent_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("closed");
        QTest::newRow("three circles 1, -1, 1: crossing to the middle one") << Call([] {
            setRows(1, {{1, 0, 0, 10}, {-1, 40, 10, 6}, {1, 80, 0, 10}});
            Draw_R(.9f, 100, 80, 0, 1, 3);
        }) << 3 << true;
        QTest::newRow("all clockwise") << Call([] {
            setRows(1, {{-1, 0, 0, 10}, {-1, 0, 40, 6}, {-1, 50, 30, 8}});
            Draw_R(1, 100, 80, 0, 1, 3);
        }) << 3 << true;
        QTest::newRow("circles and corners, turned 30 in a turned, scaled frame") << Call([] {
            G_Ang = 20;
            G_Scale = 2;
            G_X0 = 100;
            setRows(1, {{1, 0, 0, 12}, {0, 60, -10, 4}, {-1, 80, 30, 8}, {0, 40, 60, 0}, {1, 0, 50, 6}});
            Draw_R(1, 10, 80, 30, 1, 5);
        }) << 5 << true;
        QTest::newRow("Draw_C: rounded square") << Call([] {
            setRows(1, kSquare);
            Draw_C(1, 50, 60, 0, 1, 4);
        }) << 4 << true;
        QTest::newRow("Draw_C: concave, turned 200") << Call([] {
            setRows(1, {{0, 0, 0, 3}, {0, 40, 0, 2}, {0, 40, 30, 4}, {0, 20, 10, 3}, {0, 0, 30, 1}});
            Draw_C(1.009f, 100, 80, 200, 1, 5);
        }) << 5 << true;
        QTest::newRow("Draw_C: clockwise triangle") << Call([] {
            setRows(1, {{0, 0, 0, 3}, {0, 20, 40, 2}, {0, 40, 0, 5}});
            Draw_C(1, 100, 80, 0, 1, 3);
        }) << 3 << true;
        QTest::newRow("Draw_C: open") << Call([] {
            setRows(1, kSquare);
            Draw_C(-1, 50, 60, 0, 1, 4);
        }) << 4 << false;
    }
    void joinsAreTangent()
    {
        QFETCH(Call, call);
        QFETCH(int, rows);
        QFETCH(bool, closed);
        QVERIFY(!endsProgram(call));
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{});
        checkOutline(arcsOfRows(1, rows), closed);
    }

    // One row: a full circle starting at A, with its cross for a negative
    // code.
    void oneRow()
    {
        setRows(3, {{1, 10, 0, 5}});
        Draw_R(1.9f, 50, 60, 90, 3, 3);
        QCOMPARE(drawing(false), QStringList{"circle 50,114 r5 #ff0000 w1"});
        surface().Cls();
        Draw_R(-1.9f, 50, 60, 90, 3, 3);
        const QStringList d = drawing(false);
        QCOMPARE(d.first(), QStringLiteral("circle 50,114 r5 #ff0000 w1"));
        QCOMPARE(d.size(), 5);
        QVERIFY(d.contains("line 50,114 50,108 #000000 w1")); // the cross's ray at 90
        QCOMPARE(cell(8, 3), 0.f);
    }

    // --- Draw_C -------------------------------------------------------------

    // A 10 by 10 square counter-clockwise with radius 2: each arc centre
    // 2 inside both edges, each arc a quarter turn short by 0.001, each
    // corner recorded.
    void roundedSquare()
    {
        setRows(1, kSquare);
        fenceRows(0, 5);
        for (int line = 0; line <= 15; ++line)
            Rnd_Tab[static_cast<std::size_t>(line)][5] = kUntouched;
        Draw_C(1, 50, 60, 0, 1, 4);
        const float arcs[4][4] = {{52, 62, 180, 89.999f}, {58, 62, 270, 89.999f}, {58, 68, 360, 89.999f},
                                  {52, 68, 90, 89.999f}};
        const float corners[4][2] = {{50, 60}, {60, 60}, {60, 70}, {50, 70}};
        const float bisectors[4] = {45, 135, 225, 315};
        QCOMPARE(Rnd_Tab[0][0], 4.f);
        for (int k = 1; k <= 4; ++k) {
            const auto *a = arcs[k - 1];
            for (int c = 6; c <= 9; ++c)
                compareNear(cell(c, k), a[c - 6], 1e-4f, QStringLiteral("column %1 of row %2").arg(c).arg(k));
            const auto *prev = corners[(k + 2) % 4];
            const auto *next = corners[k % 4];
            const float record[16] = {static_cast<float>(k), corners[k - 1][0], corners[k - 1][1], prev[0], prev[1],
                                      next[0], next[1], bisectors[k - 1], 45, 1, 2, 2.828427f, a[0], a[1], a[2], a[3]};
            for (int line = 0; line < 16; ++line)
                compareNear(Rnd_Tab[static_cast<std::size_t>(line)][static_cast<std::size_t>(k)], record[line], 1e-4f,
                            QStringLiteral("Rnd_Tab(%1, %2)").arg(line).arg(k));
        }
        QCOMPARE(Rnd_Tab[0][5], kUntouched);
        checkFence(0, 5);
        checkOutline(arcsOfRows(1, 4), true);
    }

    // A positive code closes the outline; a negative one leaves out the
    // edge from the last corner to the first; 0 leaves out the last
    // corner too.
    void openAndClosed()
    {
        setRows(1, kSquare);
        Draw_C(1, 50, 60, 0, 1, 4);
        const QStringList closed = drawing();
        surface().Cls();
        Draw_C(-1, 50, 60, 0, 1, 4);
        const QStringList open = drawing();
        surface().Cls();
        Draw_C(0, 50, 60, 0, 1, 4);
        const QStringList none = drawing();
        // The closing line from the first arc's start, and its end dot.
        QCOMPARE(open, closed.mid(0, closed.size() - 2));
        QCOMPARE(closed.at(closed.size() - 2), QStringLiteral("line 50,122 50,116 #000000 w1"));
        QCOMPARE(none, open.mid(0, none.size()));
        QVERIFY(std::none_of(none.cbegin(), none.cend(), [](const QString &l) { return l.startsWith("arc 52,116 "); }));
        QVERIFY(std::any_of(open.cbegin(), open.cend(), [](const QString &l) { return l.startsWith("arc 52,116 "); }));
    }

    // Two rows make Draw_R's belt, flags and all.
    void twoRowsAsDrawR()
    {
        const QList<Row> rows{{0, 0, 0, 10}, {0, 40, 10, 5}};
        setRows(1, rows);
        Draw_R(.9f, 30, 40, 15, 1, 2);
        const QStringList byDrawR = drawing();
        QList<float> cells;
        for (int c = 0; c <= 10; ++c)
            cells << cell(c, 1) << cell(c, 2);
        surface().Cls();
        for (std::size_t c = 0; c <= 10; ++c)
            Pnt_Tab[c][1] = Pnt_Tab[c][2] = 0;
        Rnd_Tab[0][0] = kUntouched;
        setRows(1, rows);
        Draw_C(.9f, 30, 40, 15, 1, 2);
        QCOMPARE(drawing(), byDrawR);
        QList<float> again;
        for (int c = 0; c <= 10; ++c)
            again << cell(c, 1) << cell(c, 2);
        QCOMPARE(again, cells);
        QCOMPARE(Rnd_Tab[0][0], kUntouched);
    }

    void oneRowOfDrawC()
    {
        setRows(2, {{0, 10, 0, 5}});
        Draw_C(1.09f, 50, 60, 90, 2, 2);
        QCOMPARE(drawing(false), QStringList{"circle 50,114 r5 #00ff00 w1"});
    }

    // --- refusals -----------------------------------------------------------

    void refusals_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("ends");
        const QList<Row> three{{1, 0, 0, 5}, {1, 40, 0, 5}, {1, 20, 30, 5}};
        auto drawR = [](QList<Row> rows, int first = 1) {
            return Call([rows, first] {
                setRows(first, rows);
                Draw_R(1, 0, 0, 0, static_cast<std::int16_t>(first),
                       static_cast<std::int16_t>(first + rows.size() - 1));
            });
        };
        QTest::newRow("Draw_R reversed: returns") << Call([three] {
            setRows(3, three);
            Draw_R(1, 0, 0, 0, 5, 3);
        }) << "Sub Draw_R | OK | Ista = 5   Iend = 3" << false;
        QTest::newRow("Draw_R from row 0: returns") << Call([three] {
            setRows(0, three);
            Draw_R(1, 0, 0, 0, 0, 2);
        }) << "Sub Draw_R | OK | Ista = 0   Iend = 2" << false;
        QTest::newRow("Draw_R up to row 100: returns") << Call([three] {
            setRows(98, three);
            Draw_R(1, 0, 0, 0, 98, 100);
        }) << "Sub Draw_R | OK | Ista = 98   Iend = 100" << false;
        QTest::newRow("Draw_R, one row at 100: returns") << Call([three] {
            setRows(100, {three[0]});
            Draw_R(1, 0, 0, 0, 100, 100);
        }) << "Sub Draw_R | OK | Ista = 100   Iend = 100" << false;
        QTest::newRow("Draw_C reversed: ends") << Call([three] {
            setRows(3, three);
            Draw_C(1, 0, 0, 0, 5, 3);
        }) << "Sub Draw_C | OK | iStart =5   iEnd =3" << true;
        QTest::newRow("Draw_C from row 0: ends") << Call([three] {
            setRows(0, three);
            Draw_C(1, 0, 0, 0, 0, 2);
        }) << "Sub Draw_C | OK | iStart =0   iEnd =2" << true;
        QTest::newRow("Draw_C up to row 100: ends") << Call([three] {
            setRows(98, three);
            Draw_C(1, 0, 0, 0, 98, 100);
        }) << "Sub Draw_C | OK | iStart =98   iEnd =100" << true;
        QTest::newRow("a circle reaching the corner after it")
            << drawR({{1, 0, 0, 10}, {0, 8, 0, 1}, {1, 30, 20, 5}}) << "Sub DRAW_R | OK | R1 >= C21   R1 = 10  C21 = 8"
            << true;
        QTest::newRow("a circle reaching the corner before it")
            << drawR({{1, 0, 0, 5}, {0, 20, 0, 1}, {1, 25, 0, 6}}) << "Sub DRAW_R | OK | R3 >= C23" << true;
        QTest::newRow("a corner's radius beyond the corner before it")
            << drawR({{0, 0, 0, 1}, {0, 10, 0, 1}, {0, 0, 10, 50}})
            << "Sub Draw_R | OK | i = 1\\r\\rR1 / C21s = 5\\r\\rR3 / C23s = .1" << true;
        QTest::newRow("a corner on the next corner, of radius 0")
            << drawR({{0, 0, 0, 1}, {0, 10, 0, 1}, {0, 10, 0, 0}, {0, 0, 10, 1}}) << "Sub DRAW_R | OK | C23 = 0   i = 2"
            << true;
        QTest::newRow("the first corner on the last, of radius 0")
            << drawR({{0, 0, 0, 1}, {0, 10, 0, 1}, {0, 0, 10, 1}, {0, 0, 0, 0}}) << "Sub DRAW_R | OK | C21 = 0   i = 1"
            << true;
        QTest::newRow("two circles about one centre")
            << drawR({{1, 5, 5, 3}, {1, 5, 5, 3}}) << "Sub DRAW_R | OK | D = 0   i = 1" << true;
        QTest::newRow("a circle about the centre of the one before")
            << drawR({{1, 0, 0, 5}, {1, 0, 0, 3}, {1, 30, 0, 5}}, 7) << "Sub DRAW_R | OK | D = 0   i = 8" << true;
        QTest::newRow("edges that double back")
            << drawR({{0, 0, 0, 1}, {0, 30, 0, 1}, {0, 10, 0, 1}}) << "Sub DRAW_R | OK | g = 0   i = 1" << true;
        QTest::newRow("side flag 2") << drawR({{1, 0, 0, 5}, {2, 40, 0, 5}, {1, 20, 30, 5}})
                                     << "Sub DRAW_R | OK | Flag = 2   i = 2" << true;
        QTest::newRow("side flag 0.5") << drawR({{1, 0, 0, 5}, {1, 40, 0, 5}, {.5f, 20, 30, 5}})
                                       << "Sub DRAW_R | OK | Flag = .5   i = 3" << true;
    }
    void refusals()
    {
        QFETCH(Call, call);
        QFETCH(QString, box);
        QFETCH(bool, ends);
        QCOMPARE(endsProgram(call), ends);
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{box});
        QVERIFY(drawing().isEmpty());
    }

    // --- Draw_3C ------------------------------------------------------------

    // Circle 0 of radius 30 about the origin, circle 1 of radius 10 at
    // (25, 0): its tangent to circle 0 touches both at 36.87° (cos =
    // 20 / 25). Circle 2 at 90° leaves an arc of circle 0 between the
    // tangents; at 60° the tangents cross, and a blend circle of radius 15
    // rounds the corner between them.
    void twoInOne_data()
    {
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y2");
        QTest::addColumn<QList<float>>("middle"); // centre, radius, start, sweep
        QTest::addColumn<float>("start2");
        QTest::newRow("arc of circle 0") << 0.f << 25.f << QList<float>{0, 0, 30, 36.8699f, 16.2602f} << 53.1301f;
        QTest::newRow("blend circle")
            << 12.5f << 21.650635f << QList<float>{39.2530f, 22.6627f, 15, 216.8699f, -13.7398f} << 23.1301f;
    }
    void twoInOne()
    {
        QFETCH(float, x2);
        QFETCH(float, y2);
        QFETCH(QList<float>, middle);
        QFETCH(float, start2);
        G_X0 = 60;
        G_Y0 = 40;
        Blend_NG = 1;
        Draw_3C(1.009f, 0, 0, 30, 25, 0, 10, x2, y2, 10);
        QCOMPARE(Blend_NG, std::int16_t(0));
        const QList<Arc> arcs{{25, 0, 10, 0, 36.8699f},
                              {middle[0], middle[1], middle[2], middle[3], middle[4]},
                              {x2, y2, 10, start2, 36.8699f}};
        checkOutline(arcs, false);
        for (const QString &line : drawing(false))
            QVERIFY2(line.contains("#0000ff"), qPrintable(line));
    }

    // Small circles inside circle 0 grow until they touch it.
    void smallCirclesRaised()
    {
        Draw_3C(1, 0, 0, 30, 10, 0, 5, 0, 10, 5);
        QCOMPARE(Blend_NG, std::int16_t(0));
        QStringList arcs;
        for (const QString &line : drawing(false))
            if (line.startsWith("arc "))
                arcs << line.section(' ', 1, 2);
        QCOMPARE(arcs.first(), QStringLiteral("10,184 r20"));
        QCOMPARE(arcs.last(), QStringLiteral("0,174 r20"));
    }

    // Raised to touch circle 0 at a slant, a circle's ratio of (R0 - r)
    // to its distance comes out a rounding above 1: still drawn, and
    // every join tangent.
    void raisedToTouchAtASlant()
    {
        const float x2 = 12 * static_cast<float>(CosD(45)), y2 = 12 * static_cast<float>(SinD(45));
        QVERIFY(!endsProgram([&] { Draw_3C(1, 0, 0, 30, 12, 0, 3, x2, y2, 3); }));
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{});
        QCOMPARE(Blend_NG, std::int16_t(0));
        // Both circles of radius 18 touch circle 0 where their directions
        // meet it: the outline is the arc of circle 0 between them.
        const QList<Arc> arcs{{12, 0, 18, 0, 0}, {0, 0, 30, 0, 45}, {x2, y2, 18, 45, 0}};
        checkOutline(arcs, false);
    }

    void sameDirection()
    {
        Draw_3C(1, 0, 0, 30, 10, 10, 5, 20, 20, 5);
        QCOMPARE(Blend_NG, std::int16_t(1));
        QCOMPARE(Cur_Y, 60.f);
        QCOMPARE(drawing(), QStringList({"text 0,55 Abs(Aoo1) =  45", "text 0,60 Abs(Aoo2) =  45"}));
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{});
    }

    // A small circle about P0 has no direction: nothing drawn, nothing
    // printed, the flag set.
    void centredOnP0_data()
    {
        QTest::addColumn<float>("x1");
        QTest::addColumn<float>("r1");
        QTest::addColumn<float>("x2");
        QTest::newRow("circle 1, as large as circle 0") << 0.f << 30.f << 20.f;
        QTest::newRow("circle 1, larger than circle 0") << 0.f << 40.f << 20.f;
        QTest::newRow("circle 2, the other towards 0°") << 20.f << 5.f << 0.f;
    }
    void centredOnP0()
    {
        QFETCH(float, x1);
        QFETCH(float, r1);
        QFETCH(float, x2);
        Chk_Mode = 1;
        QVERIFY(!endsProgram([&] { Draw_3C(1, 0, 0, 30, x1, 0, r1, x2, 0, 5); }));
        QCOMPARE(Blend_NG, std::int16_t(1));
        QCOMPARE(drawing(), QStringList{});
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{});
    }

    // With Chk_Mode set the construction comes first: a red line to P1,
    // red dashes on through the tangent points, circles 0, 1, 2 in green
    // and, for a blend, its centre, radii and circle in blue.
    void construction_data()
    {
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y2");
        QTest::addColumn<QString>("circle2");
        QTest::addColumn<bool>("blend");
        QTest::newRow("arc of circle 0") << 0.f << 25.f << "circle 0,159 r10 #00ff00 w1 s8" << false;
        QTest::newRow("blend circle") << 12.5f << 21.650635f << "circle 12.5,162.3494 r10 #00ff00 w1 s8" << true;
    }
    void construction()
    {
        QFETCH(float, x2);
        QFETCH(float, y2);
        QFETCH(QString, circle2);
        QFETCH(bool, blend);
        Draw_3C(1, 0, 0, 30, 25, 0, 10, x2, y2, 10);
        const QStringList outline = drawing();
        surface().Cls();
        Chk_Mode = 1;
        Draw_3C(1, 0, 0, 30, 25, 0, 10, x2, y2, 10);
        const QStringList d = drawing();
        QCOMPARE(d.mid(d.size() - outline.size()), outline);
        const QStringList construction = d.mid(0, d.size() - outline.size());
        QCOMPARE(construction.first(), QStringLiteral("line 0,184 25,184 #ff0000 w1"));
        QCOMPARE(countOpsIn(construction, "line ", "#ff0000 w1"), 9);
        QStringList green;
        for (const QString &line : construction)
            if (line.startsWith("circle ") && line.contains("#00ff00"))
                green << line;
        QCOMPARE(green, QStringList({"circle 0,184 r30 #00ff00 w1 s8", "circle 25,184 r10 #00ff00 w1 s8", circle2}));
        // The blend circle about M = 45.3254 (cos 30, sin 30).
        int blue = 0;
        for (const SurfaceOp &op : surface().ops())
            if (op.kind == SurfaceOp::Circle && op.color == QColor(0, 0, 255)) {
                ++blue;
                QVERIFY(!op.arc);
                QVERIFY(std::fabs(op.x1 - 39.2530) < 1e-3 && std::fabs(op.y1 - (184 - 22.6627)) < 1e-3);
                QCOMPARE(op.radius, 15.0);
            }
        QCOMPARE(blue, blend ? 1 : 0);
    }

    // --- extremes and state -------------------------------------------------

    // Values far outside a drawing's range end the program with a message
    // or draw; they never fault.
    void extremeValues_data()
    {
        QTest::addColumn<Call>("call");
        const float nan = std::nanf("");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("Draw_R, rows -32768 to 32767") << Call([] { Draw_R(1, 0, 0, 0, -32768, 32767); });
        QTest::newRow("Draw_C, rows 32767") << Call([] { Draw_C(1, 0, 0, 0, 32767, 32767); });
        QTest::newRow("Draw_R, 99 rows of 1e30") << Call([] {
            for (int i = 1; i <= 99; ++i)
                setRows(i, {{i % 3 == 0 ? 0.f : 1.f, 1e30f * static_cast<float>(i % 7), 1e30f * static_cast<float>(i % 5), 1e29f}});
            Draw_R(1, 0, 0, 1e30f, 1, 99);
        });
        QTest::newRow("Draw_R, centres not numbers") << Call([nan] {
            setRows(1, {{1, nan, 0, 5}, {1, 40, nan, 5}, {0, 20, 30, nan}});
            Draw_R(1, 0, 0, 0, 1, 3);
        });
        QTest::newRow("Draw_R, infinite radius") << Call([inf] {
            setRows(1, {{1, 0, 0, inf}, {-1, 40, 0, 5}, {1, 20, 30, 5}});
            Draw_R(1, 0, 0, 0, 1, 3);
        });
        QTest::newRow("Draw_C, 99 corners on one point") << Call([] {
            for (int i = 1; i <= 99; ++i)
                setRows(i, {{0, 5, 5, 1}});
            Draw_C(1, 0, 0, 0, 1, 99);
        });
        QTest::newRow("Draw_C, corners not numbers, angle 1e38") << Call([nan] {
            setRows(1, {{0, nan, 0, 1}, {0, 10, 0, nan}, {0, 10, 10, 1}});
            Draw_C(-1, 0, 0, 1e38f, 1, 3);
        });
        QTest::newRow("Draw_3C, not numbers") << Call([nan] { Draw_3C(1, nan, 0, 30, 25, 0, 10, 0, 25, nan); });
        QTest::newRow("Draw_3C, circle 0 of no size") << Call([] { Draw_3C(1, 0, 0, 0, 25, 0, 10, 0, 25, 10); });
        QTest::newRow("Draw_3C, 1e30") << Call([] { Draw_3C(1, 0, 0, 1e30f, 1e29f, 0, 1e28f, 0, -1e29f, 1e28f); });
        QTest::newRow("Draw_3C, infinite") << Call([inf] { Draw_3C(1, 0, 0, inf, 25, 0, 10, 0, 25, 10); });
    }
    void extremeValues()
    {
        QFETCH(Call, call);
        if (!endsProgram(call))
            return;
        QCOMPARE(shownBoxes(*fx_.fakes.messages).size(), 1);
    }

    void stateReset()
    {
        Blend_NG = 1;
        resetFiguresState();
        QCOMPARE(Blend_NG, std::int16_t(0));
    }

private:
    static int countOpsIn(const QStringList &lines, const QString &prefix, const QString &suffix)
    {
        return static_cast<int>(std::count_if(lines.cbegin(), lines.cend(), [&](const QString &l) {
            return l.startsWith(prefix) && l.endsWith(suffix);
        }));
    }
};

QTEST_MAIN(TestFigureOutlines)
#include "test_figure_outlines.moc"
