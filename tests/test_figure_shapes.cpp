// SPDX-License-Identifier: MIT
// Rectangles (anchors, outlines, rounded corners, fills and black edges,
// centre lines), profiles from the point table and broad arrows, as they
// reach the surface; the corners and point-table rows they leave; their
// refusals. Turned fills run to thousands of lines and are checked by
// their pixels.

#include "calls.h"
#include "drawing.h"
#include "figure_checks.h"
#include "form_test.h"
#include "draw/line_color.h"
#include "figures/frame.h"
#include "figures/shapes.h"
#include "numeric/straight_lines.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>
#include <cmath>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// The two pixel colours the turned-fill check accepts: a .9 fill inside the rectangle, and the
// untouched background just outside it.
const QColor kRedPixel(255, 0, 0);
const QColor kWhitePixel(255, 255, 255);

// Rows 1... of the point table: x, y and z of each point.
void setRows(const QList<QList<float>> &rows)
{
    // Column c of each given row goes to Pnt_Tab[c + 1][i + 1], so columns 1, 2 and 3 hold x, y
    // and z and row 0 is never written; for example, setRows({{0, 5, 2}}) sets Pnt_Tab[1][1] = 0,
    // Pnt_Tab[2][1] = 5 and Pnt_Tab[3][1] = 2.
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < rows[i].size(); ++c)
            Pnt_Tab[static_cast<std::size_t>(c + 1)][static_cast<std::size_t>(i + 1)] = rows[i][c];
}

} // namespace

// The expected strings are in form millimetres with figure Y = 0 at form Y 184 and Y counted
// upwards, so a rectangle 10 high placed at the origin spans form Y 184 down to 174.
class TestFigureShapes : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    // Every check reads this surface: its recorded ops, its pixels and the pen state the routines
    // leave on it.
    Surface &surface() { return form_->surface(); }

protected:
    void setUp() override
    {
        // A pointer rather than a reference, because the form is only chosen when setUp runs
        // before each slot.
        form_ = &fx_.plainForm();
    }

private slots:
    // --- rectangles ---------------------------------------------------------

    // Corners C1-C4, then the smallest and largest X and Y (elements 6, 7).
    void corners_data()
    {
        // The code's fraction picks the pen (.9 is red). Its units digit picks the anchor: 1 is
        // the first corner, 2 the middle of the left side, 3 the centre.
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("angle");
        QTest::addColumn<QList<float>>("xs"); // C1-C4, min, max
        QTest::addColumn<QList<float>>("ys");
        // Unturned 20 by 10 with anchor 1 gives C1 (0,0), C2 (20,0), C3 (20,10) and C4 (0,10), so
        // the corners run anticlockwise from the placement point.
        QTest::newRow("first corner") << 1.9f << 0.f << QList<float>{0, 20, 20, 0, 0, 20}
                                      << QList<float>{0, 0, 10, 10, 0, 10};
        QTest::newRow("middle of the left side") << 2.9f << 0.f << QList<float>{0, 20, 20, 0, 0, 20}
                                                 << QList<float>{-5, -5, 5, 5, -5, 5};
        QTest::newRow("centre") << 3.9f << 0.f << QList<float>{-10, 10, 10, -10, -10, 10}
                                << QList<float>{-5, -5, 5, 5, -5, 5};
        // C2 = (20 cos 30, 20 sin 30) = (17.3205, 10) and C3 = C2 + (-10 sin 30, 10 cos 30) =
        // (12.3205, 18.6603); the smallest X, -5, comes from C4.
        QTest::newRow("turned 30") << 1.f << 30.f << QList<float>{0, 17.3205f, 12.3205f, -5, -5, 17.3205f}
                                   << QList<float>{0, 10, 18.6603f, 8.6603f, 0, 18.6603f};
        // A quarter turn lays the width along Y and the height along -X, so the box spans X -10 to
        // 0 and Y 0 to 20.
        QTest::newRow("turned 90 (90.0001)") << 1.f << 90.f << QList<float>{0, 0, -10, -10, -10, 0}
                                             << QList<float>{0, 20, 20, 0, 0, 20};
        // Code 13 is tens 1 (fill) and units 3 (centre). C1 (-10, -5) turned 45 gives (-10·0.7071
        // + 5·0.7071, -10·0.7071 - 5·0.7071) = (-3.5355, -10.6066).
        QTest::newRow("filled, centred, turned 45")
            << 13.f << 45.f << QList<float>{-3.5355f, 10.6066f, 3.5355f, -10.6066f, -10.6066f, 10.6066f}
            << QList<float>{-10.6066f, 3.5355f, 10.6066f, -3.5355f, -10.6066f, 10.6066f};
    }
    void corners()
    {
        QFETCH(float, code);
        QFETCH(float, angle);
        QFETCH(QList<float>, xs);
        QFETCH(QList<float>, ys);
        // Element 5 is primed with 99 and must still hold it afterwards, which shows that only
        // elements 1 to 4, 6 and 7 are written.
        Gs_X[5] = Gs_Y[5] = 99;
        Gs(code, 0, 0, angle, 20, 10, 0);
        // The elements are listed in the same order as xs and ys; the tolerance of 1e-3 absorbs
        // float rounding in the turned cases.
        const int element[] = {1, 2, 3, 4, 6, 7};
        for (int i = 0; i < 6; ++i) {
            const auto e = static_cast<std::size_t>(element[i]);
            QVERIFY2(std::fabs(Gs_X[e] - xs[i]) < 1e-3 && std::fabs(Gs_Y[e] - ys[i]) < 1e-3,
                     qPrintable(QStringLiteral("element %1: %2, %3").arg(e).arg(Gs_X[e]).arg(Gs_Y[e])));
        }
        QCOMPARE(Gs_X[5], 99.f);
        QCOMPARE(Gs_Y[5], 99.f);
    }

    void rectangles_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("expected");
        // Width 1 from the zero fourth digit. The rows fix the edge order as well: C1-C2, C3-C4,
        // C2-C3, C1-C4.
        QTest::newRow("red outline, chained")
            << Call([] { Gs(1.9f, 0, 0, 0, 20, 10, 0); })
            << QStringList{"line 0,184 20,184 #ff0000 w1", "line 20,174 0,174 #ff0000 w1", "line 20,184 20,174 #ff0000 w1",
                           "line 0,184 0,174 #ff0000 w1"};
        // Tens 1 fills. An unturned fill reaches the surface as a single box from C1 to C3, not as
        // lines.
        QTest::newRow("filled: one box") << Call([] { Gs(11.9f, 0, 0, 0, 20, 10, 0); })
                                         << QStringList{"fill 0,184 20,174 #ff0000"};
        // G_Ang 60 plus the call's 30 makes a quarter turn, so the rectangle lies on the axes
        // again and is still one box; anchor 3 centres it, giving X -5 to 5 and form Y 194 to 174.
        QTest::newRow("turned by the frame onto the axes: one box") << Call([] {
            G_Ang = 60;
            Gs(13.9f, 0, 0, 30, 20, 10, 0);
        }) << QStringList{"fill 5,194 -5,174 #ff0000"};
        // .999 sets all three levels to 256, which gives a white fill, and tens 4 draws all four
        // black edges after it.
        QTest::newRow("white with a black border")
            << Call([] { Gs(41.999f, 0, 0, 0, 20, 10, 0); })
            << QStringList{"fill 0,184 20,174 #ffffff", "line 0,184 20,184 #000000 w1", "line 20,184 20,174 #000000 w1",
                           "line 20,174 0,174 #000000 w1", "line 0,174 0,184 #000000 w1"};
        // Tens 5 to 8 each add a single black edge after the fill, named here by the corners it
        // joins.
        QTest::newRow("5: edge C4-C1") << Call([] { Gs(51.9f, 0, 0, 0, 20, 10, 0); })
                                       << QStringList{"fill 0,184 20,174 #ff0000", "line 0,174 0,184 #000000 w1"};
        QTest::newRow("6: lower edge") << Call([] { Gs(61.9f, 0, 0, 0, 20, 10, 0); })
                                       << QStringList{"fill 0,184 20,174 #ff0000", "line 0,184 20,184 #000000 w1"};
        QTest::newRow("7: edge C2-C3") << Call([] { Gs(71.9f, 0, 0, 0, 20, 10, 0); })
                                       << QStringList{"fill 0,184 20,174 #ff0000", "line 20,184 20,174 #000000 w1"};
        QTest::newRow("8: upper edge") << Call([] { Gs(81.9f, 0, 0, 0, 20, 10, 0); })
                                       << QStringList{"fill 0,184 20,174 #ff0000", "line 20,174 0,174 #000000 w1"};
        // Fraction .9003 gives red from digit 1 and width 3 from digit 4; the black edges take
        // that width too.
        QTest::newRow("9: lower and upper edges, the code's width")
            << Call([] { Gs(91.9003f, 0, 0, 0, 20, 10, 0); })
            << QStringList{"fill 0,184 20,174 #ff0000", "line 0,184 20,184 #000000 w3",
                           "line 20,174 0,174 #000000 w3"};
        // 111.9 must draw exactly what 11.9 draws.
        QTest::newRow("hundreds digit ignored") << Call([] { Gs(111.9f, 0, 0, 0, 20, 10, 0); })
                                                << QStringList{"fill 0,184 20,174 #ff0000"};
        // A negative code adds centre lines after the black outline. They run from the centre to
        // half width 10 + 1 = ±11, and to half height 5 + 1 = 6, which is form Y 178 and 190.
        QTest::newRow("centre lines 1 mm beyond the sides")
            << Call([] { Gs(-3, 0, 0, 0, 20, 10, 0); })
            << QStringList{"line -10,189 10,189 #000000 w1", "line 10,179 -10,179 #000000 w1",
                           "line 10,189 10,179 #000000 w1", "line -10,189 -10,179 #000000 w1",
                           "line 0,184 11,184 #000000 w1", "line 0,184 0,178 #000000 w1",
                           "line 0,184 -11,184 #000000 w1", "line 0,184 0,190 #000000 w1"};
    }
    void rectangles()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, expected);
        call();
        // Comparing the whole list checks the order of the ops as well as their content.
        QCOMPARE(drawing(false), expected);
    }

    // Rounded corners: four chained arcs (the second sweeping 89), joined
    // by the straight edges.
    void roundedCorners_data()
    {
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("rc");
        QTest::addColumn<QStringList>("arcs"); // "centre rRadius"
        QTest::addColumn<QStringList>("edges");
        // Radius 3 on a 20 by 10 rectangle puts the arc centres 3 in from each corner, at (3,3),
        // (17,3), (17,7) and (3,7), which is form Y 181 and 177; each straight edge loses 3 at
        // both ends.
        QTest::newRow("radius 3") << 20.f << 10.f << 3.f
                                  << QStringList{"3,181 r3", "17,181 r3", "17,177 r3", "3,177 r3"}
                                  << QStringList{"line 3,184 17,184 #000000 w1", "line 17,174 3,174 #000000 w1",
                                                 "line 0,181 0,177 #000000 w1"};
        // Radius 8 is above half the height (5), so 5 is used. The upper and lower centres then
        // meet at form Y 179, and no vertical side is left.
        QTest::newRow("above half the height: half the height")
            << 20.f << 10.f << 8.f << QStringList{"5,179 r5", "15,179 r5", "15,179 r5", "5,179 r5"}
            << QStringList{"line 5,184 15,184 #000000 w1", "line 15,174 5,174 #000000 w1"};
        // Half of width 6 caps radius 5 at 3. The left and right centres coincide, and only the
        // vertical side is left.
        QTest::newRow("above half the width: half the width")
            << 6.f << 20.f << 5.f << QStringList{"3,181 r3", "3,181 r3", "3,167 r3", "3,167 r3"}
            << QStringList{"line 0,181 0,167 #000000 w1"};
    }
    void roundedCorners()
    {
        QFETCH(float, w);
        QFETCH(float, h);
        QFETCH(float, rc);
        QFETCH(QStringList, arcs);
        QFETCH(QStringList, edges);
        Gs(1, 0, 0, 0, w, h, rc);
        QStringList got;
        // Only arc ops are kept, cut to "centre rRadius" by fields 1 and 2 so their sweeps are not
        // compared.
        for (const QString &line : drawing(false)) {
            if (!line.startsWith("arc "))
                continue;
            got << line.section(' ', 1, 2);
        }
        QCOMPARE(got, arcs);
        const QStringList d = drawing(false);
        for (const QString &edge : edges)
            QVERIFY2(d.contains(edge), qPrintable(edge + "\n" + d.join('\n')));
        // The corner radius must not change the recorded extents: element 6 (smallest X) stays 0
        // and element 7 (largest X) stays w.
        QVERIFY(std::fabs(Gs_X[6]) < 1e-3 && std::fabs(Gs_X[7] - w) < 1e-3);
    }

    // A turned fill: lines 0.02 mm apart both ways that leave no gap.
    void turnedFill()
    {
        // Origin (50, 50) puts figure (0,0) at form (50, 134), far enough in for every sampled
        // pixel to lie on the surface.
        G_X0 = 50;
        G_Y0 = 50;
        Gs(11.9f, 0, 0, 30, 20, 10, 0);
        // At 0.02 mm spacing, one direction needs 20 / 0.02 + 1 = 1001 lines and the other 10 /
        // 0.02 + 1 = 501.
        QCOMPARE(surface().drawnCount(), 1001LL + 501LL);
        const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
        // Points of the rectangle in its own axes, well inside and outside.
        auto pixel = [&](double u, double v) {
            // Takes (u, v) in the rectangle's own axes through the 30° turn to form millimetres,
            // with Y flipped about 134.
            return surface().pixelAtMm(50 + u * c - v * s, 134 - (u * s + v * c));
        };
        // Off-grid samples such as 5.3 and 7.7 would land in any gap left between fill lines.
        for (double u : {1.0, 5.3, 10.0, 14.7, 19.0})
            for (double v : {1.0, 3.3, 5.0, 7.7, 9.0})
                QVERIFY2(pixel(u, v) == kRedPixel, qPrintable(QStringLiteral("%1, %2").arg(u).arg(v)));
        // One millimetre beyond each side must still be background.
        for (auto [u, v] : {std::pair{-1.0, 5.0}, {21.0, 5.0}, {10.0, -1.0}, {10.0, 11.0}})
            QVERIFY2(pixel(u, v) == kWhitePixel, qPrintable(QStringLiteral("%1, %2").arg(u).arg(v)));
    }

    // The black edges of a turned fill lie along its sides.
    void turnedFillEdges()
    {
        // Tens 6 adds the lower edge C1-C2 after the fill. Turned 30, C2 is (17.3205, 10), which
        // is form (17.3205, 174).
        Gs(61.9f, 0, 0, 30, 20, 10, 0);
        QCOMPARE(drawing(false).last(), QStringLiteral("line 0,184 17.3205,174 #000000 w1"));
    }

    void rectangleRefusals_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("rc");
        QTest::addColumn<QString>("box");
        // The refused code is appended as the box formats it, so .9 appears without a leading
        // zero.
        const QString units = "Sub Gs | OK | Typの小数点上１字目は 1, 2, 3 の 何れか     now  Typ = ";
        const QString tens = "Sub Gs | OK | Typの 小数点上 2字目は 1, 4～9 の 何れか     now  Typ = ";
        // Tens digits 2 and 3 are refused, and so are units digits 4 and 0; for -31 the digits of
        // its magnitude are checked.
        QTest::newRow("tens 2") << 21.9f << 0.f << tens + "21.9";
        QTest::newRow("tens 3") << -31.f << 0.f << tens + "-31";
        QTest::newRow("units 4") << 4.9f << 0.f << units + "4.9";
        QTest::newRow("units 0") << .9f << 0.f << units + ".9";
        // A negative corner radius raises the same box text that Gc shows for a negative radius.
        QTest::newRow("negative corner radius") << 1.f << -2.f << "Sub Gc | OK | Rの ー を 削除し、Typに ー を 付けて下さい";
    }
    void rectangleRefusals()
    {
        QFETCH(float, code);
        QFETCH(float, rc);
        QFETCH(QString, box);
        QCOMPARE(refusal([&] { Gs(code, 0, 0, 0, 20, 10, rc); }, fx_.fakes), QStringList{box});
        // A refusal must come before anything reaches the surface.
        QVERIFY(drawing().isEmpty());
    }

    // --- profiles -----------------------------------------------------------

    void profiles_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("angle");
        QTest::addColumn<QStringList>("expected");
        // Rows (0,5), (10,5) and (10,8) at the origin land on form Y 184 - 5 = 179 and 184 - 8 =
        // 176. The mirror negates Y, which gives 189 and 192.
        const QStringList profile{"line 0,179 10,179 #ff0000 w1", "line 10,179 10,176 #ff0000 w1"};
        const QStringList mirror{"line 0,189 10,189 #ff0000 w1", "line 10,189 10,192 #ff0000 w1"};
        QTest::newRow("1: the polyline") << 1.9f << 0.f << 0.f << profile;
        // A units digit of 0 draws as 1 does.
        QTest::newRow("below 1 counts as 1") << .9f << 0.f << 0.f << profile;
        QTest::newRow("2: and its mirror") << 2.9f << 0.f << 0.f << profile + mirror;
        QTest::newRow("3: and the lines between")
            << 3.9f << 0.f << 0.f
            << profile + mirror
                   + QStringList{"line 0,179 0,189 #ff0000 w1", "line 10,179 10,189 #ff0000 w1",
                                 "line 10,176 10,192 #ff0000 w1"};
        // Unit 4 joins each point to its z: z 2, 3 and 4 are form Y 182, 181 and 180, and the
        // mirror uses -z (186, 187, 188).
        QTest::newRow("4: and the lines to z")
            << 4.9f << 0.f << 0.f
            << profile + mirror
                   + QStringList{"line 0,179 0,182 #ff0000 w1", "line 10,179 10,181 #ff0000 w1",
                                 "line 10,176 10,180 #ff0000 w1", "line 0,189 0,186 #ff0000 w1",
                                 "line 10,189 10,187 #ff0000 w1", "line 10,192 10,188 #ff0000 w1"};
        // Code -1 is black (fraction 0) and adds the X axis from -1.5 to 11.5, which is 1.5 beyond
        // the profile's X range of 0 to 10.
        QTest::newRow("axis 1.5 mm beyond both ends")
            << -1.f << 0.f << 0.f
            << QStringList{"line 0,179 10,179 #000000 w1", "line 10,179 10,176 #000000 w1",
                           "line 0,184 -1.5,184 #000000 w1", "line 0,184 11.5,184 #000000 w1"};
        // Placed at X 20 and turned 90°, row 1 (0,5) becomes (-5,0) + (20,0) = form (15,184), and
        // row 3 (10,8) becomes (12,10) = form (12,174).
        QTest::newRow("turned about the placement point")
            << 1.f << 20.f << 90.f << QStringList{"line 15,184 15,174 #000000 w1", "line 15,174 12,174 #000000 w1"};
    }
    void profiles()
    {
        QFETCH(float, code);
        QFETCH(float, x);
        QFETCH(float, angle);
        QFETCH(QStringList, expected);
        // Row 4's z is primed with 7 to show that only rows I1 to I2 are touched.
        setRows({{0, 5, 2}, {10, 5, 3}, {10, 8, 4}});
        Pnt_Tab[3][4] = 7;
        Gg_Poly(code, x, 0, angle, 1, 3);
        QCOMPARE(drawing(false), expected);
        // Afterwards column 3 (z) of the drawn rows is zeroed, while x and y stay as set;
        // Pnt_Tab[1][2] is still 10.
        for (std::size_t i = 1; i <= 3; ++i)
            QCOMPARE(Pnt_Tab[3][i], 0.f);
        QCOMPARE(Pnt_Tab[3][4], 7.f);
        QCOMPARE(Pnt_Tab[1][2], 10.f);
    }

    // Every row of the point table (0 to 1000) can be drawn; a row outside
    // it is refused before anything is drawn.
    void profileRows_data()
    {
        QTest::addColumn<int>("i1");
        QTest::addColumn<int>("i2");
        QTest::addColumn<QString>("box"); // empty: drawn
        // Rows 0 to 1000 draw. -1 and 1001 are the first rows refused on each side, and the
        // std::int16_t extremes are refused as well.
        QTest::newRow("row 200") << 199 << 200 << "";
        QTest::newRow("row 0") << 0 << 1 << "";
        QTest::newRow("past row 200") << 5 << 201 << "";
        QTest::newRow("the table's last row") << 999 << 1000 << "";
        QTest::newRow("before the table") << -1 << 3 << "Sub Gg_Poly | OK | I1 = -1\\r\\rI2 = 3";
        QTest::newRow("far before") << -32768 << -32000 << "Sub Gg_Poly | OK | I1 = -32768\\r\\rI2 = -32000";
        QTest::newRow("beyond the table") << 5 << 1001 << "Sub Gg_Poly | OK | I1 = 5\\r\\rI2 = 1001";
        QTest::newRow("first row beyond the table") << 1001 << 1002 << "Sub Gg_Poly | OK | I1 = 1001\\r\\rI2 = 1002";
        QTest::newRow("far beyond") << 32767 << 32767 << "Sub Gg_Poly | OK | I1 = 32767\\r\\rI2 = 32767";
    }
    void profileRows()
    {
        QFETCH(int, i1);
        QFETCH(int, i2);
        QFETCH(QString, box);
        // A refusal must end the program, show exactly one box and draw nothing. A valid range
        // must do none of these.
        const bool ended = endsProgram(
            [&] { Gg_Poly(1, 0, 0, 0, static_cast<std::int16_t>(i1), static_cast<std::int16_t>(i2)); });
        QCOMPARE(ended, !box.isEmpty());
        QCOMPARE(shownBoxes(*fx_.fakes.messages), box.isEmpty() ? QStringList{} : QStringList{box});
        QCOMPARE(drawing().isEmpty(), !box.isEmpty());
    }

    // --- broad arrows -------------------------------------------------------

    void blockArrow()
    {
        // Code 5.009 is a head of 5 and a blue level of 256. The tip is at (0,0), the arrow points
        // to +X, and its total length is 20.
        Gg_Block_Arrow(5.009f, 0, 0, 0, 20);
        // Pnt_Tab[0][0] holds the outline's point count, 8, with the tip repeated as the eighth
        // point to close it.
        QCOMPARE(Pnt_Tab[0][0], 8.f);
        // The outline runs from the tip to the head corner at half-width 5, in to the stem at
        // half-width 2, back to the tail at -20, and then mirrored.
        const float rows[8][2] = {{0, 0}, {-5, 5}, {-5, 2}, {-20, 2}, {-20, -2}, {-5, -2}, {-5, -5}, {0, 0}};
        for (std::size_t i = 1; i <= 8; ++i) {
            QCOMPARE(Pnt_Tab[1][i], rows[i - 1][0]);
            QCOMPARE(Pnt_Tab[2][i], rows[i - 1][1]);
        }
        // Seven lines join the eight points in order.
        QCOMPARE(drawing(false),
                 QStringList({"line 0,184 -5,179 #0000ff w1", "line -5,179 -5,182 #0000ff w1",
                              "line -5,182 -20,182 #0000ff w1", "line -20,182 -20,186 #0000ff w1",
                              "line -20,186 -5,186 #0000ff w1", "line -5,186 -5,189 #0000ff w1",
                              "line -5,189 0,184 #0000ff w1"}));
        // Afterwards ForeColor is SystemWindowText, not black.
        QCOMPARE(surface().ForeColor, SystemWindowText);
    }

    // Millimetres on the form whatever the scale; the centre line of a
    // negative code runs from the tip through the arrow.
    void blockArrowVariants_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<Call>("same");
        // At scale 2, X 20 lands at form X 10, but the head and length stay in millimetres, so
        // this matches an unscaled arrow at X 10.
        QTest::newRow("scale 2") << Call([] {
            G_Scale = 2;
            Gg_Block_Arrow(5.009f, 20, 0, 0, 20);
        }) << Call([] { Gg_Block_Arrow(5.009f, 10, 0, 0, 20); });
        // Code 0 gets a head of 3, and a length of 1 (shorter than the head) is raised to 3.
        QTest::newRow("code 0: head 3, at least the head long") << Call([] { Gg_Block_Arrow(0, 0, 0, 90, 1); })
                                                               << Call([] { Gg_Block_Arrow(3, 0, 0, 90, 3); });
        // A negative code adds a line from the tip at (0,184) to X -22, which is 2 mm past the
        // tail at -20.
        QTest::newRow("centre line") << Call([] { Gg_Block_Arrow(-5.009f, 0, 0, 0, 20); }) << Call([] {
            Gg_Block_Arrow(5.009f, 0, 0, 0, 20);
            PubObj->surface().Line(0, 184, -22, 184, 0);
        });
    }
    void blockArrowVariants()
    {
        QFETCH(Call, call);
        QFETCH(Call, same);
        call();
        const QStringList got = drawing(false);
        surface().Cls();
        // The scale is reset so the reference call always draws at scale 1, whatever the row set.
        G_Scale = 1;
        same();
        QCOMPARE(got, drawing(false));
    }
};

QTEST_MAIN(TestFigureShapes)
#include "test_figure_shapes.moc"
