// SPDX-License-Identifier: MIT
// The figure frame and pens, segments with their arrow heads and stubs,
// circles and arcs, as they reach the surface in form millimetres; the
// anchors, pen levels and point table they leave; and their refusals.

#include "draw/line_color.h"
#include "calls.h"
#include "drawing.h"
#include "figure_checks.h"
#include "form_test.h"
#include "figures/arcs.h"
#include "figures/dimensions.h"
#include "figures/frame.h"
#include "figures/segments.h"
#include "figures/shapes.h"
#include "figures/texts.h"
#include "numeric/straight_lines.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// The disc and sector fill checks accept these pixel colours: red where a .9 fill covers, white
// background elsewhere.
const QColor kRedPixel(255, 0, 0);
const QColor kWhitePixel(255, 255, 255);

} // namespace

// The same form-millimetre strings as the shapes tests: figure Y = 0 is form Y 184, Y counts
// upwards, and angles on the surface are in radians.
class TestFigures : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    Surface &surface() { return form_->surface(); }

    // A pen no figure routine leaves, and a fill none leaves either.
    void dirtyPen()
    {
        // G_Fill -1 is a value the penAfterwards rows then require to come back as 0.
        testing::dirtyPen(surface());
        G_Fill = -1;
    }

protected:
    void setUp() override
    {
        form_ = &fx_.plainForm();
    }

private slots:
    // --- frame and pens ---------------------------------------------------

    // A figure point lands where origin, turn and scale put it; texts are
    // placed without the turn.
    void frame_data()
    {
        QTest::addColumn<float>("x0");
        QTest::addColumn<float>("y0");
        QTest::addColumn<float>("ang");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QString>("textCorner");
        // Scale 0 draws as 1 and G_Scale is left at 1; form Y is 184 minus the figure Y, so
        // (10,20) lands on (10,164).
        QTest::newRow("defaults: Y up from 184") << 0.f << 0.f << 0.f << 0.f << 10.f << 20.f << "10,164" << "10,164.001";
        // Form X = (origin + x) / scale = (20 + 10) / 2 = 15.
        QTest::newRow("scale 2, origin 20") << 20.f << 0.f << 0.f << 2.f << 10.f << 0.f << "15,184" << "15,184.001";
        QTest::newRow("turned 90") << 0.f << 0.f << 90.f << 1.f << 10.f << 0.f << "0,174" << "10,184.001";
        // (10,10) turned 30° is (3.66, 13.66). Adding the origin (40,20) and halving gives
        // (21.8301, 16.8301), which is form Y 167.1699. The text corner skips the turn: (10 + 40)
        // / 2 = 25, and 184 - (10 + 20) / 2 = 169.
        QTest::newRow("turned 30, scale 2, origin") << 40.f << 20.f << 30.f << 2.f << 10.f << 10.f << "21.8301,167.1699"
                                                   << "25,169.001";
        // Dividing by -2 flips the point: (10,20) / -2 = (-5,-10), which is form Y 194.
        QTest::newRow("negative scale mirrors") << 0.f << 0.f << 0.f << -2.f << 10.f << 20.f << "-5,194" << "-5,194.001";
    }
    void frame()
    {
        QFETCH(float, x0);
        QFETCH(float, y0);
        QFETCH(float, ang);
        QFETCH(float, scale);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, dot);
        QFETCH(QString, textCorner);
        G_X0 = x0;
        G_Y0 = y0;
        G_Ang = ang;
        G_Scale = scale;
        Gg_Dot(x, y);
        QCOMPARE(G_Scale, scale == 0 ? 1.f : scale);
        // A dot reaches the surface as a zero-length line followed by a dot op, both in the
        // default black pen.
        QCOMPARE(drawing(), QStringList({"line " + dot + " " + dot + " #000000 w1", "dot " + dot + " #000000 w1"}));
        surface().Cls();
        Gg_Text(0, x, y, "A");
        // The text's first op is a fill whose corner lies 0.001 below the placement point's form
        // Y.
        QVERIFY2(drawing().first().startsWith("fill " + textCorner + " "), qPrintable(drawing().first()));
    }

    // Levels 256 / 9 a digit from the whole code, width from digit 4, style
    // from digit 5 unless 0; ForeColor untouched.
    void pen_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        // The fraction's digits are, in turn, the red, green and blue levels (digit × 256 / 9),
        // then the width and the style; 1.9 gives 9 × 256 / 9 = 256.
        QTest::newRow("1.9: red 256, style kept") << 1.9f << 256 << 0 << 0 << 1 << 3;
        QTest::newRow("12.00932: blue, width 3, style 2") << 12.00932f << 0 << 0 << 256 << 3 << 2;
        // 8 × 256 / 9 = 227.6, which is expected to round up to 228.
        QTest::newRow("0.8: 228, not 227") << .8f << 228 << 0 << 0 << 1 << 3;
        // Digits 1, 2 and 3 give 28.4, 56.9 and 85.3, expected as 28, 57 and 85, with width 4 and
        // style 5.
        QTest::newRow("every level") << .12345f << 28 << 57 << 85 << 4 << 5;
        QTest::newRow("more levels") << .4567f << 114 << 142 << 171 << 7 << 3;
        // A negative code uses the digits of its magnitude: 7 × 256 / 9 gives 199.
        QTest::newRow("negative code") << -.07f << 0 << 199 << 0 << 1 << 3;
        // A fifth digit of 0 leaves the style at 3, the value the rows expect the dirtied pen to
        // hold.
        QTest::newRow("0") << 0.f << 0 << 0 << 0 << 1 << 3;
    }
    void pen()
    {
        QFETCH(float, code);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, width);
        QFETCH(int, style);
        dirtyPen();
        Gg_Pen(code);
        QCOMPARE(Pen_R, r);
        QCOMPARE(Pen_G, g);
        QCOMPARE(Pen_B, b);
        QCOMPARE(surface().DrawWidth, width);
        QCOMPARE(surface().DrawStyle, style);
        // ForeColor must stay at 0x123456, the value the rows expect from the dirtied pen.
        QCOMPARE(surface().ForeColor, ColorValue(0x123456));
    }

    // A level of 256 draws as 255.
    void level256DrawsAs255()
    {
        // 1.999 sets all three levels to 256, and the line shows as #ffffff.
        Gi(1.999f, 0, 0, 10, 0);
        QCOMPARE(drawing().first(), QStringLiteral("line 0,184 10,184 #ffffff w1"));
    }

    void textPen_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<bool>("boldBefore");
        QTest::addColumn<ColorValue>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        // Expected colours are written as 0xBBGGRR: red is 0x0000FF and blue is 0xFF0000. A
        // negative code underlines.
        QTest::newRow("-0.9: red, underlined") << -.9f << false << ColorValue(0x0000FF) << false << true;
        QTest::newRow("0.099: green and blue stay black") << .099f << false << ColorValue(0) << false << false;
        QTest::newRow("0.909: magenta") << .909f << false << ColorValue(0xFF00FF) << false << false;
        QTest::newRow("0.07: green 0,192,0") << .07f << false << ColorValue(0x00C000) << false << false;
        QTest::newRow("0.001: blue, level size no matter") << .001f << false << ColorValue(0xFF0000) << false
                                                           << false;
        // A fourth digit of 2 makes the text bold and 1 does not. The last row shows that bold
        // already on stays on.
        QTest::newRow("0.0002: black, bold") << .0002f << false << ColorValue(0) << true << false;
        QTest::newRow("0.0001: not bold") << .0001f << false << ColorValue(0) << false << false;
        QTest::newRow("5: black") << 5.f << false << ColorValue(0) << false << false;
        QTest::newRow("bold is never switched off") << .9f << true << ColorValue(0x0000FF) << true << false;
    }
    void textPen()
    {
        QFETCH(float, code);
        QFETCH(bool, boldBefore);
        QFETCH(ColorValue, colour);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        surface().ForeColor = 0x123456;
        surface().FontBold = boldBefore;
        Gg_Text_Pen(code);
        QCOMPARE(surface().ForeColor, colour);
        QCOMPARE(surface().FontBold, bold);
        QCOMPARE(surface().FontUnderline, underline);
        // Setting the text pen must leave G_Scale at 1.
        QCOMPARE(G_Scale, 1.f);
    }

    void scale_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("mx");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("my");
        QTest::addColumn<float>("result");
        // The rows are consistent with a usable 190 mm across and 140 mm down, less 5 for each
        // margin unit. Mode 1 then rounds the ratio up to the next of 1, 2, 2.5, 4, 5 or 10 times
        // a power of ten.
        QTest::newRow("ratio 2 is its own bound") << 1 << 380.f << 0.f << 100.f << 0.f << 2.f;
        // 500 / 190 = 2.63, which mode 1 rounds up to 4; mode 0 keeps three digits instead.
        QTest::newRow("2.63 -> 4") << 1 << 500.f << 0.f << 100.f << 0.f << 4.f;
        QTest::newRow("mode 0: three digits") << 0 << 500.f << 0.f << 100.f << 0.f << 2.63f;
        QTest::newRow("exactly fits") << 1 << 190.f << 0.f << 140.f << 0.f << 1.f;
        // 19000 / 190 = 100 exactly.
        QTest::newRow("a power of ten") << 1 << 19000.f << 0.f << 0.f << 0.f << 100.f;
        // 10 / 190 is small and 300 / 140 = 2.14 is larger, so the height decides and the result
        // rounds up to 2.5.
        QTest::newRow("height decides") << 1 << 10.f << 0.f << 300.f << 0.f << 2.5f;
        QTest::newRow("2.5 is its own bound") << 1 << 475.f << 0.f << 0.f << 0.f << 2.5f;
        QTest::newRow("up to 4") << 1 << 760.f << 0.f << 0.f << 0.f << 4.f;
        QTest::newRow("up to 5") << 1 << 900.f << 0.f << 0.f << 0.f << 5.f;
        QTest::newRow("above 5: 10") << 1 << 1000.f << 0.f << 0.f << 0.f << 10.f;
        // 190 - 5 × 6 = 160 mm across, and 320 / 160 = 2.
        QTest::newRow("margins: 160 mm across") << 1 << 320.f << 6.f << 0.f << 0.f << 2.f;
        // 30 / 190 = 0.158, which mode 1 rounds up to 0.2.
        QTest::newRow("small figure") << 1 << 30.f << 0.f << 0.f << 0.f << .2f;
        QTest::newRow("mode 0, small") << 0 << 30.f << 0.f << 0.f << 0.f << .158f;
    }
    void scale()
    {
        QFETCH(int, mode);
        QFETCH(float, w);
        QFETCH(float, mx);
        QFETCH(float, h);
        QFETCH(float, my);
        QFETCH(float, result);
        QCOMPARE(Gg_Scale(static_cast<std::int16_t>(mode), w, mx, h, my), result);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // No positive finite ratio: the values are shown, the result is 1 and
    // the program goes on.
    void scaleWithoutRatio_data()
    {
        QTest::addColumn<float>("w");
        QTest::addColumn<float>("mx");
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("my");
        QTest::addColumn<QString>("box");
        // There is no ratio when a size is zero or negative, or when a margin uses all of it: Mx
        // 38 leaves 190 - 5 × 38 = 0. The box lists all four inputs.
        QTest::newRow("no size") << 0.f << 0.f << 0.f << 0.f
                                 << "Function Gg_Scale | OK | W = 0\\r\\rMx = 0\\r\\rH = 0\\r\\rMy = 0";
        QTest::newRow("margin leaves no width") << 100.f << 38.f << 10.f << 0.f
                                                << "Function Gg_Scale | OK | W = 100\\r\\rMx = 38\\r\\rH = 10\\r\\rMy = 0";
        QTest::newRow("margin leaves no height, no size") << 0.f << 0.f << 0.f << 28.f
                                                          << "Function Gg_Scale | OK | W = 0\\r\\rMx = 0\\r\\rH = 0\\r\\rMy = 28";
        QTest::newRow("negative sizes") << -5.f << 0.f << -1.f << 0.f
                                        << "Function Gg_Scale | OK | W = -5\\r\\rMx = 0\\r\\rH = -1\\r\\rMy = 0";
    }
    void scaleWithoutRatio()
    {
        QFETCH(float, w);
        QFETCH(float, mx);
        QFETCH(float, h);
        QFETCH(float, my);
        QFETCH(QString, box);
        float result = 0;
        // result is primed with 0 so that the 1 compared below must come from Gg_Scale.
        QVERIFY(!endsProgram([&] { result = Gg_Scale(1, w, mx, h, my); }));
        QCOMPARE(result, 1.f);
        QCOMPARE(shownBoxes(*fx_.fakes.messages), QStringList{box});
    }

    // Every drawing routine ends with the pen back (black, width 1, solid,
    // not bold or underlined, G_Fill 0); a ray by angle leaves the levels
    // at 256.
    void penAfterwards_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<ColorValue>("colour");
        QTest::addColumn<bool>("levels256");
        const ColorValue black = 0;
        // Codes ending in .00932 set a pen with blue 256, width 3 and style 2, all of which the
        // routine has to undo.
        QTest::newRow("Gi") << Call([] { Gi(5.00932f, 0, 0, 20, 0); }) << black << false;
        QTest::newRow("Gg_Arrow") << Call([] { Gg_Arrow(3.00932f, 0, 0, 0, -1); }) << black << false;
        QTest::newRow("Gg_Dot") << Call([] { Gg_Dot(1, 1); }) << black << false;
        QTest::newRow("Gg_LineTo") << Call([] { Gg_LineTo(.00932f, 1, 1); }) << black << false;
        // The ray needs a whole part: a code of .9 has Typ 0, which Gi
        // refuses (the program ends before any pen is left), so the ray
        // that leaves its levels at 256 is drawn with Typ 1.
        QTest::newRow("Gi_Ang") << Call([] { Gi_Ang(1.00932f, 0, 0, 90, 10); }) << black << true;
        QTest::newRow("Gg_Cross") << Call([] { Gg_Cross(.00932f, 0, 0, 0, 10); }) << black << true;
        QTest::newRow("Gc arc") << Call([] { Gc(5.00932f, 0, 0, 10, 0, 90); }) << black << false;
        QTest::newRow("Gc fill") << Call([] { Gc(201.00932f, 0, 0, 3, 0, 90); }) << black << false;
        // A flag of true marks the rows expected to leave all three levels at 256: the ray, the
        // cross, and the negative codes of Gc, Gs and Gg_Poly.
        QTest::newRow("Gc cross") << Call([] { Gc(-1.00932f, 0, 0, 3, 0, 360); }) << black << true;
        QTest::newRow("Gc_3P") << Call([] { Gc_3P(1.00932f, 10, 0, 0, 10, -10, 0); }) << black << false;
        QTest::newRow("Gn horizontal") << Call([] { Gn(1.00932f, 0, 0, 50, 0, 10, 0, "L", 0); }) << black << false;
        QTest::newRow("Gn vertical") << Call([] { Gn(6.00932f, 0, 0, 0, 30, -10, 0, "L", 0); }) << black << false;
        QTest::newRow("Gn aligned") << Call([] { Gn(4.00932f, 0, 0, 30, 0, 10, 0, "L", 0); }) << black << false;
        // Both points are (0,10), so there is no length to dimension.
        QTest::newRow("Gn, nothing to dimension") << Call([] { Gn(6.00932f, 0, 10, 0, 10, 5, 0, "L", 0); }) << black
                                                  << false;
        QTest::newRow("Gs outline") << Call([] { Gs(1.00932f, 0, 0, 0, 20, 10, 0); }) << black << false;
        QTest::newRow("Gs rounded") << Call([] { Gs(1.00932f, 0, 0, 0, 20, 10, 2); }) << black << false;
        QTest::newRow("Gs filled, edges") << Call([] { Gs(41.00932f, 0, 0, 0, 20, 10, 0); }) << black << false;
        QTest::newRow("Gs centre lines") << Call([] { Gs(-3.00932f, 0, 0, 0, 20, 10, 0); }) << black << true;
        QTest::newRow("Gg_Poly") << Call([] {
            // Two rows give the negative-code profile something to draw besides its axis.
            Pnt_Tab[1][1] = 0, Pnt_Tab[2][1] = 5, Pnt_Tab[1][2] = 10, Pnt_Tab[2][2] = 5;
            Gg_Poly(-2.00932f, 0, 0, 0, 1, 2);
        }) << black << true;
        QTest::newRow("Gg_Block_Arrow: window text") << Call([] { Gg_Block_Arrow(5.00932f, 0, 0, 0, 20); })
                                                     << SystemWindowText << false;
    }
    void penAfterwards()
    {
        QFETCH(Call, call);
        QFETCH(ColorValue, colour);
        QFETCH(bool, levels256);
        dirtyPen();
        // The program must not end, or none of the pen checks below would mean anything.
        QVERIFY(!endsProgram(call));
        const Surface &s = surface();
        // An empty string means none of the dirtied pen is left. The colour is black except for
        // the block arrow.
        QCOMPARE(penLeftOver(s, colour), QString());
        QCOMPARE(G_Fill, std::int16_t(0));
        if (levels256) {
            QCOMPARE(Pen_R, 256);
            QCOMPARE(Pen_G, 256);
            QCOMPARE(Pen_B, 256);
        }
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // No figure routine sets ForeColor to draw: lines take the pen levels.
    void linesNeverUseForeColor()
    {
        // .9 sets red levels, and each call's .009 then sets blue 256. The green ForeColor must
        // never appear: every op has to be (0,0,255).
        Gg_Pen(.9f);
        surface().ForeColor = 0x00FF00;
        Gi(1.009f, 0, 0, 10, 0);
        Gc(1.009f, 0, 0, 5, 0, 360);
        for (const SurfaceOp &op : surface().ops())
            QCOMPARE(op.color, QColor(0, 0, 255));
    }

    // --- segments -----------------------------------------------------------

    void segments_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("expected");
        // Each segment ends with a dot at its end point, in the same pen as the line.
        QTest::newRow("red line with its end dot")
            << Call([] { Gi(1.9f, 0, 0, 10, 0); })
            << QStringList{"line 0,184 10,184 #ff0000 w1", "dot 10,184 #ff0000 w1"};
        QTest::newRow("width and style from the code")
            << Call([] { Gi(1.00932f, 0, 0, 10, 0); })
            << QStringList{"line 0,184 10,184 #0000ff w3 s2", "dot 10,184 #0000ff w3 s2"};
        // 11 opens an outline and 22 closes it. The second segment is followed by the join from
        // the first segment's end (10,184) to its own start (10,174), then the close from its end
        // (0,174) to the first start (0,184).
        QTest::newRow("closed square of two pieces")
            << Call([] {
                   Gi(11.009f, 0, 0, 10, 0);
                   Gi(22.009f, 10, 10, 0, 10);
               })
            << QStringList{"line 0,184 10,184 #0000ff w1", "dot 10,184 #0000ff w1",
                           "line 10,174 0,174 #0000ff w1", "dot 0,174 #0000ff w1",
                           "line 10,184 10,174 #0000ff w1", "dot 10,174 #0000ff w1",
                           "line 0,184 0,174 #0000ff w1", "dot 0,174 #0000ff w1"};
        // Unit 7 adds a 2 mm stub past the end, continuing along the segment.
        QTest::newRow("stub beyond the end")
            << Call([] { Gi(7, 0, 0, 10, 0); })
            << QStringList{"line 0,184 10,184 #000000 w1", "dot 10,184 #000000 w1", "line 10,184 12,184 #000000 w1"};
        QTest::newRow("stub, turned 90")
            << Call([] {
                   G_Ang = 90;
                   Gi(7, 0, 0, 10, 0);
               })
            << QStringList{"line 0,184 0,174 #000000 w1", "dot 0,174 #000000 w1", "line 0,174 0,172 #000000 w1"};
        QTest::newRow("stubs beyond both ends, 2 mm at any scale")
            << Call([] {
                   G_Scale = 2;
                   Gi(8, 0, 0, 20, 0);
               })
            << QStringList{"line 0,184 10,184 #000000 w1", "dot 10,184 #000000 w1", "line 0,184 -2,184 #000000 w1",
                           "line 10,184 12,184 #000000 w1"};
        // A zero-length segment has no direction, so no stub is drawn; each call leaves only its
        // line and dot.
        QTest::newRow("no stub on a segment of no length")
            << Call([] {
                   Gi(7, 5, 5, 5, 5);
                   Gi(8, 5, 5, 5, 5);
               })
            << QStringList{"line 5,179 5,179 #000000 w1", "dot 5,179 #000000 w1", "line 5,179 5,179 #000000 w1",
                           "dot 5,179 #000000 w1"};
        // Gg_LineTo draws a dot at the target first, then the line from the previous point, here
        // the dot at (0,0).
        QTest::newRow("dot, then a line to a point")
            << Call([] {
                   Gg_Dot(0, 0);
                   Gg_LineTo(.9f, 5, 5);
               })
            << QStringList{"line 0,184 0,184 #000000 w1", "dot 0,184 #000000 w1", "line 5,179 5,179 #ff0000 w1",
                           "dot 5,179 #ff0000 w1", "line 0,184 5,179 #ff0000 w1", "dot 5,179 #ff0000 w1"};
        QTest::newRow("negative line-to code: no line")
            << Call([] {
                   Gg_Dot(0, 0);
                   Gg_LineTo(-.9f, 5, 5);
               })
            << QStringList{"line 0,184 0,184 #000000 w1", "dot 0,184 #000000 w1", "line 5,179 5,179 #1c0000 w1",
                           "dot 5,179 #1c0000 w1"};
        // Length 10 at 90° ends at (0,10), which is form (0,174).
        QTest::newRow("ray by angle")
            << Call([] { Gi_Ang(1.9f, 0, 0, 90, 10); })
            << QStringList{"line 0,184 0,174 #ff0000 w1", "dot 0,174 #ff0000 w1"};
        // Four rays of length 10 at 30°, 120°, 210° and 300°: 10 cos 30 = 8.6603 and 10 sin 30 =
        // 5.
        QTest::newRow("cross turned 30")
            << Call([] { Gg_Cross(1.009f, 0, 0, 30, 10); })
            << QStringList{"line 0,184 8.6603,179 #0000ff w1", "dot 8.6603,179 #0000ff w1",
                           "line 0,184 -5,175.3398 #0000ff w1", "dot -5,175.3398 #0000ff w1",
                           "line 0,184 -8.6603,189 #0000ff w1", "dot -8.6603,189 #0000ff w1",
                           "line 0,184 5,192.6602 #0000ff w1", "dot 5,192.6602 #0000ff w1"};
        // The head trails behind its tip; the stem is as long as the head.
        QTest::newRow("arrow 3 mm to +X")
            << Call([] { Gg_Arrow(3, 0, 0, 0, -1); })
            << QStringList{"line 0,184 -2.966,183.5499 #000000 w1", "line -2.966,183.5499 -2.9666,184.4465 #000000 w1",
                           "line -2.9666,184.4465 0,184 #000000 w1", "line 0,184 -2.9661,183.662 #000000 w1",
                           "line 0,184 -2.9662,183.7741 #000000 w1", "line 0,184 -2.9664,184.1103 #000000 w1",
                           "line 0,184 -2.9664,184.2224 #000000 w1", "line 0,184 -2.9665,184.3345 #000000 w1",
                           "line 0,184 -3,183.9982 #000000 w1"};
        // Each arrow is nine lines: the head's triangle, five fan lines from the tip, then the
        // stem. Here the stem runs 10 down from the tip to form Y 194.
        QTest::newRow("arrow: red, up, 10 stem")
            << Call([] { Gg_Arrow(.9f, 0, 0, 90, 10); })
            << QStringList{"line 0,184 -0.4209,186.7682 #ff0000 w1", "line -0.4209,186.7682 0.416,186.7689 #ff0000 w1",
                           "line 0.416,186.7689 0,184 #ff0000 w1", "line 0,184 -0.3163,186.7683 #ff0000 w1",
                           "line 0,184 -0.2117,186.7684 #ff0000 w1", "line 0,184 0.1021,186.7686 #ff0000 w1",
                           "line 0,184 0.2068,186.7687 #ff0000 w1", "line 0,184 0.3114,186.7688 #ff0000 w1",
                           "line 0,184 -0.0089,194 #ff0000 w1"};
    }
    void segments()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, expected);
        call();
        // Arrow heads are compared without the dots of their lines.
        const bool arrow = QByteArray(QTest::currentDataTag()).startsWith("arrow");
        QCOMPARE(drawing(!arrow), expected);
    }

    // Units 3-6: heads at the right ends, outwards or inwards, 2.8 mm.
    void arrowHeads_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<int>("atStart");
        QTest::addColumn<int>("atEnd");
        // 0 means no head at that end.
        QTest::newRow("3: at the start, pointing away") << 3.f << 1 << 0;
        QTest::newRow("4: at the end, pointing away") << 4.f << 0 << -1;
        QTest::newRow("5: outwards") << 5.f << 1 << -1;
        QTest::newRow("6: inwards") << 6.f << -1 << 1;
        QTest::newRow("1: none") << 1.f << 0 << 0;
    }
    void arrowHeads()
    {
        QFETCH(float, code);
        QFETCH(int, atStart);
        QFETCH(int, atEnd);
        Gi(code, 0, 0, 20, 0);
        QCOMPARE(headSide(0, 184), atStart);
        QCOMPARE(headSide(20, 184), atEnd);
        // Head and stem 2.8 mm on the form, whatever the scale.
        surface().Cls();
        G_Scale = 2;
        Gi(code, 0, 0, 40, 0);
        // At scale 2 the 40 units are 20 mm on the form, and a head's lines from the end reach X
        // 17.2 or 22.8, 2.8 mm away on the side given by the sign.
        if (atEnd != 0)
            QVERIFY(!linesFrom(20, 184).filter(atEnd < 0 ? "line 20,184 17.2," : "line 20,184 22.8,").isEmpty());
    }

    void segmentRefusals_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<QString>("text");
        // These codes fall outside Typ 1 to 8, 11, 12, 21 and 22: .5 and 0 have Typ 0, then 9, 13
        // and 23 by magnitude, plus the two extremes. The box formats 3e30 as "3E+30".
        QTest::newRow("0.5") << .5f << ".5";
        QTest::newRow("9") << 9.f << "9";
        QTest::newRow("13") << 13.f << "13";
        QTest::newRow("-23") << -23.f << "-23";
        QTest::newRow("0") << 0.f << "0";
        QTest::newRow("huge") << 3e30f << "3E+30";
        QTest::newRow("not a number") << std::nanf("") << "NaN";
    }
    void segmentRefusals()
    {
        QFETCH(float, code);
        QFETCH(QString, text);
        QCOMPARE(refusal([&] { Gi(code, 0, 0, 10, 0); }, fx_.fakes), QStringList{" Sub Gi | OK | Abs(Yyp) = 1～8 ,11,12,21,22      now Typ = " + text});
        QVERIFY(drawing().isEmpty());
    }

    // A ray by angle is a segment: its Typ is checked as Gi checks it, so
    // .9 (Typ 0) ends the program with the code's red pen, before the ray
    // would leave its levels at 256.
    void rayOfTyp0Refused()
    {
        QCOMPARE(refusal([] { Gi_Ang(.9f, 0, 0, 90, 10); }, fx_.fakes), QStringList{" Sub Gi | OK | Abs(Yyp) = 1～8 ,11,12,21,22      now Typ = .9"});
        QVERIFY(drawing().isEmpty());
        // The levels are those the .9 code set just before the refusal.
        QCOMPARE(QList<int>({Pen_R, Pen_G, Pen_B}), QList<int>({256, 0, 0}));
    }

    // Segments and arcs mix in one outline; the anchors follow.
    void chainedOutline()
    {
        // 11.9 opens the outline; its first anchor is recorded in form millimetres.
        Gi(11.9f, 0, 0, 10, 0);
        QCOMPARE(G_X1st, 0.f);
        QCOMPARE(G_Y1st, 184.f);
        // Arc centre (10,5), radius 5, from 270 sweeping 180. Its start (10,0) is where the first
        // segment ended, so the join to it has zero length.
        Gc(2.9f, 10, 5, 5, 270, 180);
        // 22 closes the outline: the end anchor is this segment's end (0,10), form (0,174), and
        // the close line runs from there to the first anchor.
        Gi(22.9f, 10, 10, 0, 10);
        QCOMPARE(G_XEnd, 0.f);
        QCOMPARE(G_YEnd, 174.f);
        const QStringList d = drawing();
        QVERIFY(d.contains("line 0,184 0,174 #ff0000 w1")); // the close
        QVERIFY(d.contains("line 10.0009,174 10,174 #ff0000 w1")); // the join from the arc's end
        QVERIFY(d.contains("line 10,184 10,184 #ff0000 w1")); // the join to the arc's start
        QCOMPARE(countOps("arc 10,179 r5 "), 2); // 270 to 449.99 degrees, across 0
    }

    // --- circles and arcs ---------------------------------------------------

    void arcs_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("expected");
        // A full 360 reaches the surface as one circle op.
        QTest::newRow("red circle") << Call([] { Gc(1.9f, 0, 0, 10, 0, 360); })
                                    << QStringList{"circle 0,184 r10 #ff0000 w1"};
        // The sweep shows in radians: 90° is 1.5708.
        QTest::newRow("quarter, A0 0 taken as 0.001") << Call([] { Gc(1, 0, 0, 10, 0, 90); })
                                                      << QStringList{"arc 0,184 r10 0..1.5708 #000000 w1"};
        // 300 + 120 = 420 passes 360, so the arc splits into 300° to 360° (5.236 to 6.2832) and 0°
        // to 60° (0 to 1.0472).
        QTest::newRow("across 0: two arcs") << Call([] { Gc(1, 0, 0, 10, 300, 120); })
                                            << QStringList{"arc 0,184 r10 5.236..6.2832 #000000 w1",
                                                           "arc 0,184 r10 0..1.0472 #000000 w1"};
        QTest::newRow("turned frame") << Call([] {
            G_Ang = 30;
            Gc(1, 0, 0, 10, 0, 90);
        }) << QStringList{"arc 0,184 r10 0.5236..2.0944 #000000 w1"};
        // 45 - 90 = -45, so the arc is drawn as 315° to 360° and 0° to 45°.
        QTest::newRow("negative sweep across 0") << Call([] { Gc(1, 0, 0, 10, 45, -90); })
                                                 << QStringList{"arc 0,184 r10 5.4978..6.2832 #000000 w1",
                                                                "arc 0,184 r10 0..0.7854 #000000 w1"};
        // 10° to 189.99° is 0.1745 to 3.316 radians.
        QTest::newRow("180 drawn as 179.99") << Call([] { Gc(1, 0, 0, 10, 10, 180); })
                                             << QStringList{"arc 0,184 r10 0.1745..3.316 #000000 w1"};
        QTest::newRow("-180 drawn as -179.99") << Call([] { Gc(1, 0, 0, 10, 10, -180); })
                                               << QStringList{"arc 0,184 r10 3.3163..6.2832 #000000 w1",
                                                              "arc 0,184 r10 0..0.1745 #000000 w1"};
        QTest::newRow("ending at 360: a thousandth short") << Call([] { Gc(1, 0, 0, 10, 270, 90); })
                                                           << QStringList{"arc 0,184 r10 4.7124..6.2832 #000000 w1"};
        // The centre and the radius are both divided by the scale: X 20 / 2 = 10, and r 10 / 2 =
        // 5.
        QTest::newRow("scale divides the radius") << Call([] {
            G_Scale = 2;
            Gc(1, 20, 0, 10, 0, 360);
        }) << QStringList{"circle 10,184 r5 #000000 w1"};
        // Unit 5 would add heads at both ends, but a full circle has no ends, so none are drawn.
        QTest::newRow("a full turn has no decorations") << Call([] { Gc(5.9f, 0, 0, 10, 0, 360); })
                                                        << QStringList{"circle 0,184 r10 #ff0000 w1"};
    }
    void arcs()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, expected);
        call();
        QCOMPARE(drawing(), expected);
        QVERIFY(fx_.fakes.messages->shown.isEmpty());
    }

    // A huge angle folds into one turn as steps of 360 would fold it, and
    // the call comes back.
    void hugeAngles_data()
    {
        QTest::addColumn<float>("ang");
        QTest::addColumn<float>("a0");
        QTest::addColumn<float>("sameAng");
        QTest::addColumn<float>("sameA0");
        // 1e6 = 2777 × 360 + 280, so G_Ang 1e6 draws as 280 and -1e6 as 80; 1000045 folds to 325.
        QTest::newRow("G_Ang a million") << 1e6f << 10.f << 280.f << 10.f;
        QTest::newRow("G_Ang minus a million") << -1e6f << 10.f << 80.f << 10.f;
        QTest::newRow("A0 a million and 45") << 0.f << 1000045.f << 0.f << 325.f;
    }
    void hugeAngles()
    {
        QFETCH(float, ang);
        QFETCH(float, a0);
        QFETCH(float, sameAng);
        QFETCH(float, sameA0);
        G_Ang = ang;
        Gc(1, 0, 0, 10, a0, 90);
        const QStringList huge = drawing(false);
        surface().Cls();
        G_Ang = sameAng;
        Gc(1, 0, 0, 10, sameA0, 90);
        // Only the arcs: the radii of a turned frame differ in the last digit.
        QCOMPARE(huge, drawing(false));
    }

    void anglesBeyondSingleSteps_data()
    {
        QTest::addColumn<float>("ang");
        QTest::addColumn<float>("a0");
        QTest::addColumn<float>("sweep");
        // Around 1e30 and 3e38 a float's spacing is far above 360, so these rows check only the
        // range: each arc start lies within 0 to 2π and each end is finite.
        QTest::newRow("A0 1e30") << 0.f << 1e30f << 90.f;
        QTest::newRow("A0 -1e30") << 0.f << -1e30f << 90.f;
        QTest::newRow("G_Ang 3e38, sweep back") << 3e38f << 0.f << -90.f;
        QTest::newRow("G_Ang -3e38") << -3e38f << 10.f << 90.f;
    }
    void anglesBeyondSingleSteps()
    {
        QFETCH(float, ang);
        QFETCH(float, a0);
        QFETCH(float, sweep);
        G_Ang = ang;
        Gc(1, 0, 0, 10, a0, sweep);
        QVERIFY(!surface().ops().empty());
        for (const SurfaceOp &op : surface().ops()) {
            if (op.kind != SurfaceOp::Circle)
                continue;
            QVERIFY2(op.start >= 0 && op.start <= 6.2832 && std::isfinite(op.end),
                     qPrintable(describe(op)));
        }
    }

    // Outward heads turn 80 / R degrees towards the arc; inward ones have
    // tails of 5 figure units.
    void arcArrows_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("a0");
        QTest::addColumn<QStringList>("stems");
        // Each call runs from a0 up to 90. For a0 30 the start is (20 cos 30, 20 sin 30) =
        // (17.3205, 10), which is form (17.3205, 174); the end is (0,20), which is form (0,164).
        QTest::newRow("5: outward at both ends")
            << 5.f << 30.f
            << QStringList{"line 17.3205,174 15.7557,171.6781 #000000 w1", "line 0,164 2.7929,164.1986 #000000 w1"};
        QTest::newRow("3: start only") << 3.f << 30.f << QStringList{"line 17.3205,174 15.7557,171.6781 #000000 w1"};
        QTest::newRow("4: end only") << 4.f << 30.f << QStringList{"line 0,164 2.7929,164.1986 #000000 w1"};
        QTest::newRow("6: inward with tails")
            << 6.f << 0.f
            << QStringList{"line 20,183.9996 19.9956,188.9996 #000000 w1", "line -0.0003,164 -5.0003,163.9971 #000000 w1"};
    }
    void arcArrows()
    {
        QFETCH(float, code);
        QFETCH(float, a0);
        QFETCH(QStringList, stems);
        Gc(code, 0, 0, 20, a0, 90 - a0);
        QStringList got;
        for (const QString &line : drawing(false))
            if (stems.contains(line))
                got << line;
        QCOMPARE(got, stems);
        // Each head is nine lines, so the count is nine per expected stem.
        QCOMPARE(countOps("line"), 9 * static_cast<int>(stems.size()));
    }

    void centreCross()
    {
        Gc(-1, 0, 0, 10, 30, 360);
        QCOMPARE(drawing(false), QStringList({"circle 0,184 r10 #000000 w1", "line 0,184 9.5263,178.5 #000000 w1",
                                              "line 0,184 -5.5,174.4737 #000000 w1",
                                              "line 0,184 -9.5263,189.5 #000000 w1",
                                              "line 0,184 5.5,193.5263 #000000 w1"}));
    }

    // The closing line of an outline is drawn in the pen the arc leaves:
    // the code's, or after a fill width 1, and after the black radii of a
    // sector black. The centre cross's white pen never draws it: the pen
    // from before the cross does.
    void closingLinePen_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<QString>("pen");
        // The first call opens the outline at its start (10,0), taken at 0.001°, which is form Y
        // 183.9998. The second call, Typ 22, ends at 270°, (0,-10), which is form Y 194, and
        // closes back to that start.
        QTest::newRow("outline") << 22.9003f << "#ff0000 w3";
        QTest::newRow("after the cross") << -22.9f << "#ff0000 w1";
        QTest::newRow("after the cross, width 3") << -22.9003f << "#ff0000 w3";
        // Hundreds digit 1 fills and 2 fills a sector with black radii.
        QTest::newRow("after a fill") << 122.9003f << "#ff0000 w1";
        QTest::newRow("after the black radii") << 222.9f << "#000000 w1";
        QTest::newRow("after the black radii, width 3") << 222.9003f << "#000000 w1";
        QTest::newRow("after the black radii and the cross") << -222.9f << "#000000 w1";
    }
    void closingLinePen()
    {
        QFETCH(float, code);
        QFETCH(QString, pen);
        Gc(11.9f, 0, 0, 10, 0, 90);
        Gc(code, 0, 0, 10, 180, 90);
        QCOMPARE(drawing(false).last(), QStringLiteral("line 10,183.9998 0,194 ") + pen);
    }

    // Fills are rings of width 4, 0.5 mm apart, up to the radius.
    void discFill()
    {
        G_X0 = 50;
        G_Y0 = 50;
        // 101.9 fills a red disc of radius 5 with rings at radius 0, 0.5, up to 4.5: ten circle
        // ops.
        Gc(101.9f, 0, 0, 5, 0, 360);
        QCOMPARE(countOps("circle 50,134 "), 10);
        QCOMPARE(drawing().last(), QStringLiteral("circle 50,134 r4.5 #ff0000 w4"));
        for (double r : {0.0, 1.3, 2.7, 4.5})
            QVERIFY2(surface().pixelAtMm(50 + r, 134) == kRedPixel, qPrintable(QString::number(r)));
        QCOMPARE(surface().pixelAtMm(50, 134 - 3.6), kRedPixel);
        // 0.6 beyond the radius, on both axes, must still be background.
        QCOMPARE(surface().pixelAtMm(55.6, 134), kWhitePixel);
        QCOMPARE(surface().pixelAtMm(50, 139.6), kWhitePixel);
    }

    // A negative scale fills the same disc (and the call ends).
    void discFillAtNegativeScale()
    {
        G_X0 = 50;
        G_Y0 = 50;
        Gc(101.9f, 0, 0, 5, 0, 360);
        const QStringList positive = drawing();
        surface().Cls();
        G_X0 = -50;
        G_Y0 = -50;
        // (0 + (-50)) / -1 = 50, so the centre lands on the same form point and the op list must
        // be identical.
        G_Scale = -1;
        Gc(101.9f, 0, 0, 5, 0, 360);
        QCOMPARE(drawing(), positive);
    }

    void sectorFills_data()
    {
        QTest::addColumn<float>("a0");
        QTest::addColumn<QList<double>>("redAt");   // directions at half the radius
        QTest::addColumn<QList<double>>("whiteAt");
        QTest::newRow("first quarter") << 0.f << QList<double>{20, 45, 70} << QList<double>{135, 225, 315};
        QTest::newRow("across 0") << 300.f << QList<double>{320, 345, 10} << QList<double>{90, 180, 270};
    }
    void sectorFills()
    {
        QFETCH(float, a0);
        QFETCH(QList<double>, redAt);
        QFETCH(QList<double>, whiteAt);
        G_X0 = 50;
        G_Y0 = 50;
        // 201.9 fills a red sector from a0 sweeping 90. The samples are taken at half the radius,
        // 2.5, in the given directions.
        Gc(201.9f, 0, 0, 5, a0, 90);
        auto pixel = [&](double deg) {
            const double rad = deg * M_PI / 180;
            return surface().pixelAtMm(50 + 2.5 * std::cos(rad), 134 - 2.5 * std::sin(rad));
        };
        for (double deg : redAt)
            QVERIFY2(pixel(deg) == kRedPixel, qPrintable(QString::number(deg)));
        for (double deg : whiteAt)
            QCOMPARE(pixel(deg), kWhitePixel);
        // Outlined in black: the arc at the radius and both radii.
        const QStringList d = drawing(false);
        QVERIFY(countOps("arc 50,134 r5 ") >= 1);
        for (const QString &line : d)
            if (line.startsWith("arc 50,134 r5 "))
                QVERIFY(line.endsWith("#000000 w1"));
        // Exactly two black lines start at the centre: the two radii.
        QCOMPARE(d.filter(QRegularExpression("^line 50,134 .* #000000 w1$")).size(), 2);
    }

    void arcRefusals_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("radius");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("box");
        // Each row queues an answer for the box. The Typ box offers OK and Cancel; the
        // negative-radius box offers OK only.
        QTest::newRow("negative radius") << 1.f << -5.f << MsgResult::Ok
                                         << "Sub Gc | OK | Rの ー を 削除し、Typに ー を 付けて下さい";
        QTest::newRow("Typ 7") << 7.f << 5.f << MsgResult::Ok << "Sub Gc | OK Cancel | Typ = 1～6,11,12,21,22      now Typ = 7";
        QTest::newRow("Typ 7 with a fill, cancelled")
            << 107.f << 5.f << MsgResult::Cancel << "Sub Gc | OK Cancel | Typ = 1～6,11,12,21,22      now Typ = 7";
        // Typ comes from the code's magnitude without the hundreds digit: -23 gives 23, 107 gives
        // 7, and .9 gives 0.
        QTest::newRow("Typ 23") << -23.f << 5.f << MsgResult::Ok
                                << "Sub Gc | OK Cancel | Typ = 1～6,11,12,21,22      now Typ = 23";
        QTest::newRow("Typ 0") << .9f << 5.f << MsgResult::Ok << "Sub Gc | OK Cancel | Typ = 1～6,11,12,21,22      now Typ = 0";
    }
    void arcRefusals()
    {
        QFETCH(float, code);
        QFETCH(float, radius);
        QFETCH(MsgResult, answer);
        QFETCH(QString, box);
        fx_.fakes.messages->answers.push_back(answer);
        QCOMPARE(refusal([&] { Gc(code, 0, 0, radius, 0, 90); }, fx_.fakes), QStringList{box});
        QVERIFY(drawing().isEmpty());
    }

    // Values far outside a drawing's range still come back, drawing
    // nothing that is not a number.
    void extremeValues_data()
    {
        QTest::addColumn<Call>("call");
        const float nan = std::nanf("");
        const float inf = std::numeric_limits<float>::infinity();
        // Each call has to return without ending the program, and every op except text must have a
        // finite x1, y1 and radius.
        QTest::newRow("Gc, A0 1e38 and a full sweep") << Call([] { Gc(-1, 0, 0, 10, 1e38f, 1e38f); });
        QTest::newRow("Gc, fill at scale -0.5") << Call([] {
            G_Scale = -.5f;
            Gc(201.9f, 0, 0, 5, -1e30f, 90);
        });
        QTest::newRow("Gc, not-a-number scale") << Call([nan] {
            G_Scale = nan;
            Gc(101.9f, 0, 0, 5, 0, 360);
        });
        QTest::newRow("Gs, angle 1e30") << Call([] { Gs(1.9f, 0, 0, 1e30f, 20, 10, 3); });
        QTest::newRow("Gs, rounded, no size") << Call([] { Gs(1.9f, 0, 0, 0, 0, 0, 3); });
        QTest::newRow("Gs, fill, no size") << Call([] { Gs(11.9f, 0, 0, 30, 0, 0, 0); });
        QTest::newRow("Tate_Moji, not a number") << Call([nan] { Tate_Moji(0, 0, "A", nan); });
        QTest::newRow("Tate_Moji, infinite") << Call([inf] { Tate_Moji(0, 0, "A", -inf); });
        QTest::newRow("Gn, Keta -32768") << Call([] { Gn(1, 0, 0, 50, 0, 10, 0, "A", -32768); });
        QTest::newRow("Gn, Keta 32767") << Call([] { Gn(6, 0, 0, 0, 50, 10, 0, "A", 32767); });
        QTest::newRow("Gg_Scale, infinite") << Call([inf] { Gg_Scale(1, inf, 0, 1, 0); });
        QTest::newRow("Gg_Scale, not a number") << Call([nan] { Gg_Scale(0, nan, 0, nan, 0); });
        QTest::newRow("Gg_Arrow, head -1e30 mm") << Call([] { Gg_Arrow(-1e30f, 0, 0, 0, 0); });
    }
    void extremeValues()
    {
        QFETCH(Call, call);
        QVERIFY(!endsProgram(call));
        for (const SurfaceOp &op : surface().ops())
            if (op.kind != SurfaceOp::Text)
                QVERIFY2(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.radius),
                         qPrintable(describe(op)));
    }

    // The arc through three points, and what it leaves in row 0.
    void threePoints_data()
    {
        QTest::addColumn<QList<float>>("points");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<float>>("row0"); // empty: unchanged
        // Row 0 columns: a sign of 1 or -1 set by the turn of the three points, the centre x and
        // y, the radius, then the angles in degrees at points 1, 2 and 3.
        QTest::newRow("upper half circle") << QList<float>{10, 0, 0, 10, -10, 0}
                                           << QStringList{"arc 0,184 r10 0..3.1414 #000000 w1"}
                                           << QList<float>{1, 0, 0, 10, 0, 90, 180};
        // Clockwise points record -1 and angles 180, 90, 0, but the arc still reaches the surface
        // going from 0 to π.
        QTest::newRow("clockwise") << QList<float>{-10, 0, 0, 10, 10, 0}
                                   << QStringList{"arc 0,184 r10 0.0002..3.1416 #000000 w1"}
                                   << QList<float>{-1, 0, 0, 10, 180, 90, 0};
        // Point 1 is at 180°, point 2 at 0° and point 3 at 90°, so the arc passes 0 and is split
        // in two.
        QTest::newRow("first chord horizontal") << QList<float>{-10, 0, 10, 0, 0, 10}
                                                << QStringList{"arc 0,184 r10 3.1416..6.2832 #000000 w1",
                                                               "arc 0,184 r10 0..1.5708 #000000 w1"}
                                                << QList<float>{1, 0, 0, 10, 180, 0, 90};
        QTest::newRow("second chord horizontal") << QList<float>{0, 10, -10, 0, 10, 0}
                                                 << QStringList{"arc 0,184 r10 1.5708..6.2832 #000000 w1"}
                                                 << QList<float>{1, 0, 0, 10, 90, 180, 0};
        QTest::newRow("off the origin") << QList<float>{30, 20, 20, 30, 10, 20}
                                        << QStringList{"arc 20,164 r10 0..3.1414 #000000 w1"}
                                        << QList<float>{1, 20, 20, 10, 0, 90, 180};
        // Collinear points have no circle: the segment from point 1 to point 3 is drawn, and row 0
        // keeps its 99s.
        QTest::newRow("on a horizontal line: the segment") << QList<float>{0, 0, 5, 0, 10, 0}
                                                           << QStringList{"line 0,184 10,184 #000000 w1"}
                                                           << QList<float>{};
        QTest::newRow("on a vertical line") << QList<float>{0, 0, 0, 5, 0, 10}
                                            << QStringList{"line 0,184 0,174 #000000 w1"} << QList<float>{};
        QTest::newRow("on a slanting line") << QList<float>{0, 0, 5, 5, 10, 10}
                                            << QStringList{"line 0,184 10,174 #000000 w1"} << QList<float>{};
        QTest::newRow("point 1 is point 3") << QList<float>{0, 0, 5, 5, 0, 0}
                                            << QStringList{"line 0,184 0,184 #000000 w1"} << QList<float>{};
    }
    void threePoints()
    {
        QFETCH(QList<float>, points);
        QFETCH(QStringList, expected);
        QFETCH(QList<float>, row0);
        // Columns 0 to 7 of row 0 are primed with 99, so any column left untouched can be seen;
        // column 7 must keep it in every row.
        for (std::size_t c = 0; c <= 7; ++c)
            Pnt_Tab[c][0] = 99;
        Gc_3P(1, points[0], points[1], points[2], points[3], points[4], points[5]);
        QCOMPARE(drawing(false), expected);
        for (std::size_t c = 0; c <= 6; ++c) {
            const float want = row0.isEmpty() ? 99 : row0[static_cast<int>(c)];
            QVERIFY2(std::fabs(Pnt_Tab[c][0] - want) < 1e-4,
                     qPrintable(QStringLiteral("column %1: %2").arg(c).arg(Pnt_Tab[c][0])));
        }
        QCOMPARE(Pnt_Tab[7][0], 99.f);
    }
};

QTEST_MAIN(TestFigures)
#include "test_figures.moc"
