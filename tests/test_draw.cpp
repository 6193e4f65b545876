// SPDX-License-Identifier: MIT
// Lines, boxes, rings, arcs and text as they reach the surface of the
// current form, and the pen and font each routine leaves behind.

#include "draw/circles.h"
#include "draw/lines.h"
#include "draw/text.h"
#include "calls.h"
#include "fakes.h"
#include "drawing.h"
#include "form_test.h"
#include "platform/app_setup.h"
#include "platform/form.h"
#include "platform/current_form.h"

#include <QtTest>
#include <cmath>
#include <memory>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// Colours as the drawing record writes fills, in #rrggbb form, so that expected fill entries can
// be built by joining corner text and a colour.
const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#ff0000");
const QString kMagenta = QStringLiteral("#ff00ff");
const QString kWhite = QStringLiteral("#ffffff");

} // namespace

// Runs the drawing routines against the plain form the fixture gives. setUp leaves the pen dirty,
// so a routine that neither sets nor puts back its pen, width, font or position leaves traces that
// verifyPenReset and the explicit checks see.
class TestDraw : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;
    // Copied from the fixture in setUp; the messages shown and the calls to end are read through
    // it.
    testing::TestServices fakes_{};

    // Only valid once setUp has set form_; before that form_ is null.
    Surface &surface() { return form_->surface(); }

    // penLeftOver returns an empty string when nothing of the pen is left changed, so comparing
    // with QString() puts whatever it reports into the failure message.
    void verifyPenReset(ColorValue colour = 0)
    {
        QCOMPARE(penLeftOver(surface(), colour), QString());
    }

protected:
    void setUp() override
    {
        // The fakes are taken after the form, from the same fixture, so that message and end
        // records belong to this run.
        form_ = &fx_.plainForm();
        fakes_ = fx_.fakes;
        // Dirtied on purpose: the expected pens below must come from each routine's own code, not
        // from what an earlier call left.
        dirtyPen(surface(), PenStyle::Kept);
    }

private slots:
    // The fraction of the code picks the pen and the integer part is ignored. Here .9 gives red,
    // .009 blue of width 1, and .00932 keeps blue while its further digits give width 3 and style
    // 2. LineX takes x1, y, x2 and LineY takes x, y1, y2.
    void rules()
    {
        LineX(.009f, 10, 20, 50);
        verifyPenReset();
        LineY(13.9f, 60, 5, 25); // the integer part does not matter
        verifyPenReset();
        LineX(.00932f, 10, 30, 50);
        verifyPenReset();
        QCOMPARE(drawing(), QStringList({"line 10,20 50,20 #0000ff w1", "line 60,5 60,25 #ff0000 w1",
                                         "line 10,30 50,30 #0000ff w3 s2"}));
        // Checks that the line reaches the pixels and is not only recorded.
        QCOMPARE(surface().pixelAtMm(30, 20), QColor(Qt::blue));
    }

    // Segments ending in dots; 11 opens a polyline, 22 closes it, 2 joins
    // the end of the last closed one to a new start.
    void closedPolylines()
    {
        // Each segment is followed by a dot at its end; code 11 opens the polyline at 0,0.
        Line_XY(11.9f, 0, 0, 10, 0);
        Line_XY(.9f, 10, 0, 10, 10);
        // Code 22 draws its own segment and then the closing one from 0,10 back to the opening
        // start 0,0, again with a dot.
        Line_XY(22.9f, 10, 10, 0, 10);
        verifyPenReset();
        QCOMPARE(drawing(), QStringList({
                                "line 0,0 10,0 #ff0000 w1", "dot 10,0 #ff0000 w1",
                                "line 10,0 10,10 #ff0000 w1", "dot 10,10 #ff0000 w1",
                                "line 10,10 0,10 #ff0000 w1", "dot 0,10 #ff0000 w1",
                                "line 0,10 0,0 #ff0000 w1", "dot 0,0 #ff0000 w1",
                            }));
        // Cls empties the record but not the polyline state, which the next call needs.
        surface().Cls();
        // Code 2 first joins from 0,10, where the 22 segment ended, not from 0,0 where the closing
        // line returned, to the new start 20,20. The fraction .0093 gives blue of width 3, as in
        // rules.
        Line_XY(2.0093f, 20, 20, 30, 20);
        QCOMPARE(drawing(), QStringList({
                                "line 0,10 20,20 #0000ff w3", "dot 20,20 #0000ff w3",
                                "line 20,20 30,20 #0000ff w3", "dot 30,20 #0000ff w3",
                            }));
        verifyPenReset();
    }

    void raysAndCrosses()
    {
        // Angles are in degrees and y grows downward, so 90 degrees with length 10 runs from 0,0
        // up to 0,-10.
        Line_Ang(.9f, 0, 0, 90, 10);
        // A negative length runs backwards: 0 degrees and length -10 ends at 40,50.
        Line_Ang(.9f, 50, 50, 0, -10);
        verifyPenReset();
        QCOMPARE(drawing(), QStringList({"line 0,0 0,-10 #ff0000 w1", "line 50,50 40,50 #ff0000 w1"}));

        surface().Cls();
        // The pen is dirtied again so that Line_Cross is checked on its own.
        dirtyPen(surface(), PenStyle::Kept);
        // Four arms of length 5, the first at 45 degrees and each next one 90 degrees further
        // counter-clockwise on screen. 5·cos 45° = 3.5355 gives 53.5355 and 46.4645. Code 0 gives
        // black of width 1.
        Line_Cross(0, 50, 50, 45, 5);
        verifyPenReset();
        QCOMPARE(drawing(), QStringList({
                                "line 50,50 53.5355,46.4645 #000000 w1",
                                "line 50,50 46.4645,46.4645 #000000 w1",
                                "line 50,50 46.4645,53.5355 #000000 w1",
                                "line 50,50 53.5355,53.5355 #000000 w1",
                            }));
    }

    // Line_V takes the pen as it stands and leaves it so.
    void lineVUsesCurrentPen()
    {
        // Set before the call; Line_V must draw with this pen and leave the width as it found it.
        surface().ForeColor = RGB(255, 0, 0);
        surface().DrawWidth = 4;
        Line_V(10, 5, 20);
        QCOMPARE(drawing(), QStringList({"line 10,5 10,20 #ff0000 w4"}));
        QCOMPARE(surface().DrawWidth, 4);
    }

    // Line_X and Line_Y draw nothing; each call shows a message naming the routine in its title.
    void retiredLines_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("Line_X") << false
                                << "LineX に変更して Co を LineColor にし トップに して下さい"
                                << "Sub Line_X";
        QTest::newRow("Line_Y") << true
                                << "LineY に変更して Lin を LineColor にし トップに して下さい"
                                << "Sub Line_Y";
    }
    void retiredLines()
    {
        QFETCH(bool, vertical);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Two calls, so that the message is seen to come on every call and not only on the first.
        for (int call = 0; call < 2; ++call)
            vertical ? Line_Y(.9f, 1, 2, 3) : Line_X(.9f, 1, 2, 3);
        QCOMPARE(surface().drawnCount(), 0);
        QCOMPARE(fakes_.messages->shown.size(), 2);
        const testing::MessageRecord &m = fakes_.messages->shown.first();
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, title);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        // Unlike a refused ring, the program is not ended.
        QCOMPARE(fakes_.end->calls, 0);
    }

    // Anchor by the units digit, fill and black edges by the tens digit;
    // dots at segment ends are left out here.
    void boxes_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("rsv");
        QTest::addColumn<QStringList>("expected");
        // A 10 by 10 box at 100,50 is centred for units digit 3 (sq) and has its top-left corner
        // there for units digit 1 (tl).
        const QString sq = QStringLiteral("95,45 105,55 ");
        const QString tl = QStringLiteral("100,50 110,60 ");
        QTest::newRow("13 filled, centred") << 13.909f << 0.f << QStringList{"fill " + sq + kMagenta};
        QTest::newRow("3 outline in own pen")
            << 3.909f << 0.f
            << QStringList{"line 95,45 95,55 #ff00ff w1", "line 95,55 105,55 #ff00ff w1",
                           "line 105,55 105,45 #ff00ff w1", "line 105,45 95,45 #ff00ff w1"};
        // Tens digit 0 draws an outline only, in the pen from the fraction; units digit 2 anchors
        // mid-left, so the box runs from 100,45 to 110,55.
        QTest::newRow("2 outline, own width")
            << 2.0093f << 0.f
            << QStringList{"line 100,45 100,55 #0000ff w3", "line 100,55 110,55 #0000ff w3",
                           "line 110,55 110,45 #0000ff w3", "line 110,45 100,45 #0000ff w3"};
        // Tens digit 4 fills and then draws all four edges in black of width 1, whatever pen the
        // fraction gave.
        QTest::newRow("43 black outline of width 1")
            << 43.9993f << 0.f
            << QStringList{"fill " + sq + kWhite, "line 95,45 95,55 #000000 w1",
                           "line 95,55 105,55 #000000 w1", "line 105,55 105,45 #000000 w1",
                           "line 105,45 95,45 #000000 w1"};
        QTest::newRow("51 top edge") << 51.9f << 0.f
                                     << QStringList{"fill " + tl + kRed, "line 100,50 110,50 #000000 w1"};
        QTest::newRow("61 left edge") << 61.9f << 0.f
                                      << QStringList{"fill " + tl + kRed, "line 100,50 100,60 #000000 w1"};
        QTest::newRow("71 bottom edge") << 71.9f << 0.f
                                        << QStringList{"fill " + tl + kRed, "line 100,60 110,60 #000000 w1"};
        QTest::newRow("81 right edge") << 81.9f << 0.f
                                       << QStringList{"fill " + tl + kRed, "line 110,60 110,50 #000000 w1"};
        // Tens digit 9 draws three black edges, top, left and bottom in that order, and leaves out
        // the right one.
        QTest::newRow("93 open on the right")
            << 93.9f << 0.f
            << QStringList{"fill " + sq + kRed, "line 105,45 95,45 #000000 w1",
                           "line 95,45 95,55 #000000 w1", "line 95,55 105,55 #000000 w1"};
        QTest::newRow("12 anchored mid-left") << 12.9f << 0.f << QStringList{"fill 100,45 110,55 " + kRed};
        // The whole code 0 is read as 11: top-left anchor, filled, black.
        QTest::newRow("0 counts as 11") << 0.f << 0.f << QStringList{"fill " + tl + kBlack};
        // A negative code adds black centre lines that run 2 mm past each side, 93 to 107 for a
        // box spanning 95 to 105.
        QTest::newRow("negative adds centre lines")
            << -13.909f << 0.f
            << QStringList{"fill " + sq + kMagenta, "line 93,50 107,50 #000000 w1",
                           "line 100,43 100,57 #000000 w1"};
        // Units digits 5 and 4 have no anchor, so the box is placed with its corner at the origin.
        QTest::newRow("25 has no anchor: origin") << 25.9f << 0.f << QStringList{"fill 0,0 10,10 " + kRed};
        QTest::newRow("94 has no anchor: origin") << 94.9f << 0.f << QStringList{"fill 0,0 10,10 " + kRed};
        // With no anchor, tens digit 0 and units digit 0 draw nothing at all.
        QTest::newRow("5 no anchor, no fill") << 5.9f << 0.f << QStringList{};
        QTest::newRow("10 no anchor, no fill") << 10.9f << 0.f << QStringList{};
        // Only the centre lines, through the centre 5,5 of a box at the origin, from -2 to 12.
        QTest::newRow("-7 centre lines only")
            << -7.9f << 0.f
            << QStringList{"line -2,5 12,5 #000000 w1", "line 5,-2 5,12 #000000 w1"};
        // An Rsv of 5 stops everything, even the fill, edges and centre lines that -43 would draw.
        QTest::newRow("Rsv 5 draws nothing") << -43.9f << 5.f << QStringList{};
    }
    void boxes()
    {
        QFETCH(float, code);
        QFETCH(float, rsv);
        QFETCH(QStringList, expected);
        Draw_Box(code, 100, 50, rsv, 10, 10);
        // Passing false leaves out the end dots, as the comment above boxes_data says.
        QCOMPARE(drawing(false), expected);
        // The record of an empty box is also checked against the count of drawn operations, so
        // nothing can hide behind what drawing() omits.
        if (expected.isEmpty())
            QCOMPARE(surface().drawnCount(), 0);
        verifyPenReset();
    }

    // Tens digit 9 at the pixels: red fill, black top, left and bottom edges, the right edge red,
    // and white outside the box.
    void boxPixels()
    {
        Draw_Box(93.9f, 100, 50, 0, 10, 10);
        QCOMPARE(surface().pixelAtMm(100, 50), QColor(Qt::red));
        QCOMPARE(surface().pixelAtMm(100, 45), QColor(Qt::black)); // top edge
        QCOMPARE(surface().pixelAtMm(95, 50), QColor(Qt::black));  // left edge
        QCOMPARE(surface().pixelAtMm(100, 55), QColor(Qt::black)); // bottom edge
        QCOMPARE(surface().pixelAtMm(105, 50), QColor(Qt::red));   // no right edge
        QCOMPARE(surface().pixelAtMm(107, 50), QColor(Qt::white));
    }

    // One thick circle along the middle radius, 3.8 pixels per millimetre
    // of ring, and thin black edges for a positive code.
    void rings_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("ro");
        QTest::addColumn<float>("ri");
        QTest::addColumn<QStringList>("expected");
        // Middle radius (6+0)/2 = 3 and width 6 mm × 3.8 = 22.8, rounded to 23.
        QTest::newRow("white disc with rim")
            << .999f << 6.f << 0.f
            << QStringList{"circle 100,50 r3 #ffffff w23", "circle 100,50 r6 #000000 w1"};
        // Radius (6+4)/2 = 5 and width 2 × 3.8 = 7.6, rounded to 8; a negative code draws no
        // edges.
        QTest::newRow("negative: no edges") << -0.909f << 6.f << 4.f
                                            << QStringList{"circle 100,50 r5 #ff00ff w8"};
        QTest::newRow("zero code: no edges") << 0.f << 6.f << 4.f
                                             << QStringList{"circle 100,50 r5 #000000 w8"};
        QTest::newRow("both edges")
            << .9f << 6.f << 4.f
            << QStringList{"circle 100,50 r5 #ff0000 w8", "circle 100,50 r6 #000000 w1",
                           "circle 100,50 r4 #000000 w1"};
        // Width 5.9 × 3.8 = 22.42 gives w22 and the radius is 3.05; at Ri 0.1 there is no inner
        // edge.
        QTest::newRow("inner edge needs Ri above 0.1")
            << .9f << 6.f << .1f
            << QStringList{"circle 100,50 r3.05 #ff0000 w22", "circle 100,50 r6 #000000 w1"};
        QTest::newRow("989 game ring")
            << .989f << 10.f << 8.f
            << QStringList{"circle 100,50 r9 #ffe3ff w8", "circle 100,50 r10 #000000 w1",
                           "circle 100,50 r8 #000000 w1"};
    }
    void rings()
    {
        QFETCH(float, code);
        QFETCH(float, ro);
        QFETCH(float, ri);
        QFETCH(QStringList, expected);
        Draw_Ring(code, 100, 50, ro, ri);
        QCOMPARE(drawing(), expected);
        verifyPenReset();
    }

    void ringRefused_data()
    {
        QTest::addColumn<float>("ro");
        QTest::addColumn<float>("ri");
        QTest::addColumn<QString>("text");
        // The values are written in the Str form of a single: a space stands before non-negative
        // numbers and -.5 has no leading zero.
        QTest::newRow("Ri above Ro") << 4.f << 6.f << "Ro =  4   Ri =  6";
        QTest::newRow("negative Ro") << -1.f << 0.f << "Ro = -1   Ri =  0";
        QTest::newRow("negative Ri") << 5.f << -.5f << "Ro =  5   Ri = -.5";
    }
    void ringRefused()
    {
        QFETCH(float, ro);
        QFETCH(float, ri);
        QFETCH(QString, text);
        // A refused ring shows its message, draws nothing and ends the program.
        QVERIFY(testing::endsProgram([&] { Draw_Ring(.9f, 100, 50, ro, ri); }));
        QCOMPARE(surface().drawnCount(), 0);
        QCOMPARE(fakes_.messages->shown.size(), 1);
        const testing::MessageRecord &m = fakes_.messages->shown.first();
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, QString());
        QCOMPARE(m.buttons, MsgButtons::Ok);
    }

    // Angles in radians, counter-clockwise; an arc passing 0 degrees
    // is drawn as two pieces.
    void arcs_data()
    {
        QTest::addColumn<double>("code");
        QTest::addColumn<float>("a0");
        QTest::addColumn<float>("sweep");
        QTest::addColumn<QStringList>("expected");
        const QString full = QStringLiteral("circle 100,50 r10 #ff0000 w1");
        // A sweep of 0 draws the full circle, and so does one of -400.
        QTest::newRow("sweep 0: full circle") << .9 << 0.f << 0.f << QStringList{full};
        QTest::newRow("sweep -400: full circle") << .9 << 0.f << -400.f << QStringList{full};
        // Degrees become radians: 30° is 0.5236 and 120° is 2.0944.
        QTest::newRow("30 to 120") << .9 << 30.f << 90.f
                                   << QStringList{"arc 100,50 r10 0.5236..2.0944 #ff0000 w1"};
        // 300 + 60 ends exactly at 360° (6.2832), so no second piece is needed.
        QTest::newRow("ends at 360: one piece")
            << .9 << 300.f << 60.f << QStringList{"arc 100,50 r10 5.236..6.2832 #ff0000 w1"};
        // 300 + 120 = 420 passes 360, so the arc is split into 300..360 and 0..60 degrees.
        QTest::newRow("across 0: two pieces")
            << .9 << 300.f << 120.f
            << QStringList{"arc 100,50 r10 5.236..6.2832 #ff0000 w1",
                           "arc 100,50 r10 0..1.0472 #ff0000 w1"};
        QTest::newRow("integer part ignored") << 57.009 << 0.f << 0.f
                                              << QStringList{"circle 100,50 r10 #0000ff w1"};
        // A negative code adds four centre lines of length 12, 2 more than the radius, starting at
        // A0 and turning every 90 degrees, in a colour of their own apart from the arc's pen.
        QTest::newRow("negative: centre lines")
            << -0.9 << 0.f << 0.f
            << QStringList{"line 100,50 112,50 #00001c w1", "line 100,50 100,38 #00001c w1",
                           "line 100,50 88,50 #00001c w1", "line 100,50 100,62 #00001c w1", full};
        // With A0 = 90 the first line points up, to 100,38, and the arc runs 90..270 degrees,
        // which is 1.5708..4.7124.
        QTest::newRow("negative: lines turned by A0")
            << -0.9 << 90.f << 180.f
            << QStringList{"line 100,50 100,38 #00001c w1", "line 100,50 88,50 #00001c w1",
                           "line 100,50 100,62 #00001c w1", "line 100,50 112,50 #00001c w1",
                           "arc 100,50 r10 1.5708..4.7124 #ff0000 w1"};
    }
    void arcs()
    {
        QFETCH(double, code);
        QFETCH(float, a0);
        QFETCH(float, sweep);
        QFETCH(QStringList, expected);
        Draw_Arc(code, 100, 50, 10, a0, sweep);
        QCOMPARE(drawing(), expected);
        verifyPenReset();
    }

    void arcAcrossZeroPixels()
    {
        // The arc is wide enough that sampling points on it find its colour.
        Draw_Arc(.90050, 100, 50, 10, 300, 120); // width 5
        const auto reddish = [&](double x, double y) {
            const QColor c = surface().pixelAtMm(x, y);
            return c.red() > 200 && c.green() < 100;
        };
        QVERIFY(reddish(110, 50));                      // 0 degrees
        // 8.66 = 10·sin 60°; counter-clockwise with y growing downward puts 60 degrees above the
        // centre.
        QVERIFY(reddish(105, 50 - 8.66));               // 60 degrees, above
        QVERIFY(reddish(105, 50 + 8.66));               // 300 degrees, below
        QVERIFY(!reddish(90, 50));                      // 180 degrees
        QVERIFY(!reddish(100, 40));                     // 90 degrees
    }

    // Text placed by its reference line: the cell top is Moji_H above it.
    void moji_data()
    {
        // Moji(col, x, y, size, text): a negative col makes the text bold and a negative size
        // underlines it; sizes below 8 become a plain 8.
        QTest::addColumn<float>("col");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("top");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        // Size 0 counts as 10 points, of height 2.2, so the cell top is 20 - 2.2 = 17.8.
        QTest::newRow("0, size 0") << 0.f << 0.0 << 17.8 << QColor(Qt::black) << 10.0 << false << false;
        QTest::newRow("-1, -14") << -1.f << -14.0 << 16.5 << QColor(Qt::red) << 14.0 << true << true;
        QTest::newRow("3, 6 becomes 8") << 3.f << 6.0 << 18.2 << QColor(Qt::blue) << 8.0 << false << false;
        // -6 is raised to 8 and loses the underline; the top is 20 - 1.8 = 18.2.
        QTest::newRow("3, -6 becomes plain 8")
            << 3.f << -6.0 << 18.2 << QColor(Qt::blue) << 8.0 << false << false;
        QTest::newRow("-0.1 bold black, 11") << -0.1f << 11.0 << 17.3 << QColor(Qt::black) << 11.0 << true << false;
        QTest::newRow("8 magenta, 20") << 8.f << 20.0 << 14.9 << QColor(Qt::magenta) << 20.0 << false << false;
        // The fraction is dropped: 9.7 is palette 9, black here, and 0.4 is palette 0.
        QTest::newRow("9.7 is palette 9") << 9.7f << 12.0 << 17.0 << QColor(Qt::black) << 12.0 << false << false;
        QTest::newRow("0.4 is black") << 0.4f << 12.0 << 17.0 << QColor(Qt::black) << 12.0 << false << false;
        // Large values such as 255 and 16711680 are read as colour values, red and blue, not as
        // palette numbers.
        QTest::newRow("255 is a colour value") << 255.f << 10.0 << 17.8 << QColor(Qt::red) << 10.0 << false << false;
        QTest::newRow("blue as a colour value")
            << 16711680.f << 10.0 << 17.8 << QColor(Qt::blue) << 10.0 << false << false;
    }
    void moji()
    {
        QFETCH(float, col);
        QFETCH(double, size);
        QFETCH(double, top);
        QFETCH(QColor, colour);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        Surface &s = surface();
        // Set before the call so that the checks below show Moji puts the font size and current
        // position back.
        s.FontSize = 9.75;
        s.CurrentX = 33;
        s.CurrentY = 44;
        Moji(col, 10, 20, size, QStringLiteral("文字"));
        QCOMPARE(s.ops().size(), std::size_t(1));
        const SurfaceOp &op = s.ops().front();
        QCOMPARE(op.text, QStringLiteral("文字"));
        QCOMPARE(op.x1, 10.0);
        QVERIFY2(std::fabs(op.y1 - top) < 1e-5, qPrintable(QString::number(op.y1)));
        QCOMPARE(op.color, colour);
        QCOMPARE(op.fontSize, points);
        QCOMPARE(op.bold, bold);
        QCOMPARE(op.underline, underline);
        QCOMPARE(s.FontSize, 9.75);
        QCOMPARE(s.CurrentX, 33.0);
        QCOMPARE(s.CurrentY, 44.0);
        // Moji returns the pen to SystemWindowText with bold and underline off.
        QCOMPARE(s.ForeColor, SystemWindowText);
        QVERIFY(!s.FontBold);
        QVERIFY(!s.FontUnderline);
    }

    void textHeight_data()
    {
        QTest::addColumn<float>("points");
        QTest::addColumn<float>("height");
        // Heights are fixed per size; 8 points gives 1.8, and 0 counts as 10.
        QTest::newRow("8 is 1.8, not 1.9") << 8.f << 1.8f;
        QTest::newRow("0 counts as 10") << 0.f << 2.2f;
        QTest::newRow("10") << 10.f << 2.2f;
        QTest::newRow("11") << 11.f << 2.7f;
        QTest::newRow("12") << 12.f << 3.0f;
        QTest::newRow("14") << 14.f << 3.5f;
        QTest::newRow("20") << 20.f << 5.1f;
    }
    void textHeight()
    {
        QFETCH(float, points);
        QFETCH(float, height);
        // Moji_H only reads; the pen must stay as setUp left it after reset.
        QCOMPARE(Moji_H(points), height);
        QCOMPARE(surface().ForeColor, SystemWindowText);
        QVERIFY(!surface().FontBold);
        QVERIFY(!surface().FontUnderline);
    }

    // Each line steps 1.5 heights of the size as given, plus dY.
    void runningText()
    {
        // Moji_X and Moji_Y are shared state that Moji_Next advances before it draws.
        Moji_X = 10;
        Moji_Y = 15;
        // Size -11 is 11 points, height 2.7, so the step is 1.5 × 2.7 = 4.05 and Moji_Y becomes
        // 19.05; the text is red and underlined.
        Moji_Next(1, 0, -11, QStringLiteral("a"));
        QCOMPARE(Moji_Y, 19.05f);
        Moji_Next(0, 0, 0, QStringLiteral("b"));
        QCOMPARE(Moji_Y, 22.35f);
        // A dY of -3 takes the 3.3 step down to 0.3, giving 22.65.
        Moji_Next(0, -3, 0, QStringLiteral("c"));
        QCOMPARE(Moji_Y, 22.65f);
        // The step is 1.5 × Moji_H(6) = 2.1 while the text is raised to 8 points, so its top is
        // 24.75 - 1.8.
        Moji_Next(0, 0, 6, QStringLiteral("d")); // step of 6 points, text of 8
        QCOMPARE(Moji_Y, 24.75f);
        const auto &ops = surface().ops();
        QCOMPARE(ops.size(), std::size_t(4));
        QVERIFY(std::fabs(ops[0].y1 - (19.05 - 2.7)) < 1e-5);
        QCOMPARE(ops[0].x1, 10.0);
        QVERIFY(ops[0].underline);
        QCOMPARE(ops[0].color, QColor(Qt::red));
        QVERIFY(std::fabs(ops[1].y1 - (22.35 - 2.2)) < 1e-5);
        QVERIFY(std::fabs(ops[3].y1 - (24.75 - 1.8)) < 1e-5);
        QCOMPARE(ops[3].fontSize, 8.0);
    }

    // Moji_Ofs puts the cell 4 mm left and up and keeps only the font size.
    void offsetText()
    {
        Surface &s = surface();
        s.FontSize = 9.75;
        s.CurrentX = 50;
        s.CurrentY = 60;
        // The cell moves 4 mm left and up: x 10 - 4 = 6, top 20 - 4 - 2.7 = 13.3 for 11 points. A
        // col of -3 gives bold blue and a size of -11 gives underlined text.
        Moji_Ofs(-3, 10, 20, -11, QStringLiteral("x"));
        QCOMPARE(s.ops().size(), std::size_t(1));
        const SurfaceOp &op = s.ops().front();
        QCOMPARE(op.x1, 6.0);
        QVERIFY(std::fabs(op.y1 - 13.3) < 1e-5);
        QCOMPARE(op.color, QColor(Qt::blue));
        QVERIFY(op.bold);
        QVERIFY(op.underline);
        QCOMPARE(op.fontSize, 11.0);
        QCOMPARE(s.FontSize, 9.75);
        // CurrentY is left where printing the line put it, not restored as the font size is.
        QVERIFY(s.CurrentY > 13.3 && s.CurrentY < 20); // on the next line, not put back
        QCOMPARE(s.ForeColor, SystemWindowText);
        QVERIFY(!s.FontBold);
        QVERIFY(!s.FontUnderline);
    }

    // Names and values in the current font at CurrentX; values in the Str
    // form of a single.
    void valuePrinters_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        // Str of a single puts a space before positive values, so 1.5 shows as " 1.5" after "A =".
        QTest::newRow("Print_Val 1.5") << 1 << "A =  1.5";
        QTest::newRow("Print_Val -1.5") << 2 << "A = -1.5";
        QTest::newRow("Print_Val single 0.1") << 3 << "A =  .1";
        QTest::newRow("Print_Val2") << 4 << "A =  1   B = -2";
        // Print_Val3 writes no equals signs, and .25 loses its leading zero.
        QTest::newRow("Print_Val3") << 5 << "A  1   B  2   C  .25";
        QTest::newRow("Print_nCALC") << 6 << "nCALC =  7";
    }
    void valuePrinters()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        Surface &s = surface();
        // The current font and colour are set beforehand; the printers must use them as they
        // stand.
        s.FontSize = 14;
        s.FontBold = true;
        s.ForeColor = RGB(255, 0, 0);
        s.CurrentX = 12;
        // nCALC is shared state that Print_nCALC reads.
        nCALC = 7;
        switch (which) {
        case 1: Print_Val(30, QStringLiteral("A"), 1.5f); break;
        case 2: Print_Val(30, QStringLiteral("A"), -1.5f); break;
        case 3: Print_Val(30, QStringLiteral("A"), 0.1f); break;
        case 4: Print_Val2(30, QStringLiteral("A"), 1, QStringLiteral("B"), -2); break;
        case 5: Print_Val3(30, QStringLiteral("A"), 1, QStringLiteral("B"), 2, QStringLiteral("C"), .25f); break;
        case 6: Print_nCALC(30); break;
        }
        QCOMPARE(s.ops().size(), std::size_t(1));
        const SurfaceOp &op = s.ops().front();
        QCOMPARE(op.text, text);
        QCOMPARE(op.x1, 12.0);
        QCOMPARE(op.y1, 30.0);
        QCOMPARE(op.fontSize, 14.0);
        QVERIFY(op.bold);
        QCOMPARE(op.color, QColor(Qt::red));
        // Printing ends the line, so CurrentY moves below y 30.
        QVERIFY(s.CurrentY > 30); // the line is ended
    }
};

QTEST_MAIN(TestDraw)
#include "test_draw.moc"
