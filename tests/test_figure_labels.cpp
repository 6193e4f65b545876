// SPDX-License-Identifier: MIT
// Figure texts (on white backings, in a chosen size, vertical) and
// dimension lines with their labels, as they reach the surface: backings,
// where each text stands with its font, colour, bold and underline, the
// extension lines, stubs and arrow heads, and what the pen and font are
// afterwards.

#include "calls.h"
#include "drawing.h"
#include "figure_checks.h"
#include "form_test.h"
#include "figures/dimensions.h"
#include "figures/frame.h"
#include "figures/texts.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// The texts of the drawing with their fonts.
QStringList textLines()
{
    // Keeps only the "text " lines of drawingWithFonts, so backings and lines drop out and the
    // dimension rows can compare labels alone.
    return drawingWithFonts().filter(QRegularExpression("^text "));
}

// "x,y:s" pairs: the tip of an arrow head and its side (see headSide).
struct Head {
    // x and y are a form point at an arrow tip; side is compared with headSide(x, y, alongY), and
    // the rows use 1 and -1.
    double x, y;
    int side;
};

// Gn with every argument given as a row.
struct Dimension {
    // side holds 0, 1 or -1 in most rows, but the kind 4 "turned 30" row puts an angle of 30
    // there.
    float code, x1, y1, x2, y2, h, side;
    QString text;
    int keta;
    // keta stays an int in the row and is narrowed to std::int16_t only at the call, so -1 ("no
    // value") passes through unchanged.
    void draw() const { Gn(code, x1, y1, x2, y2, h, side, text, static_cast<std::int16_t>(keta)); }
};

} // namespace

// Both types need a metatype declaration at global scope before QTest::addColumn can carry them as
// row columns.
Q_DECLARE_METATYPE(QList<Head>)
Q_DECLARE_METATYPE(Dimension)

class TestFigureLabels : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    // form_ is only set in setUp, so this must not run before it.
    Surface &surface() { return form_->surface(); }


protected:
    void setUp() override
    {
        form_ = &fx_.plainForm();
        // Every row's widths depend on this 10 point base: 1.85 mm a character for the figure-text
        // backings and 1.98 mm for dimension labels.
        surface().FontSize = 10;
    }

private slots:
    // --- figure texts -------------------------------------------------------

    void figureText_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("expected");
        // "ab" is two characters of 1.85 mm, so the backing runs from 10 to 13.7. The text stands
        // 3 mm above form Y 184 - 20 = 164, at 161.
        QTest::newRow("red, backing 1.85 mm a character by 3")
            << Call([] { Gg_Text(.9f, 10, 20, "ab"); })
            << QStringList{"fill 10,164.001 13.7,161 #ffffff", "text 10,161 ab | #ff0000 10pt"};
        // 3.7 × 1.1 = 4.07 gives the wider backing. The text is bold, yet figureText still expects
        // FontBold to be off afterwards.
        QTest::newRow("bold before: a tenth wider, stays bold") << Call([] {
            PubObj->surface().FontBold = true;
            Gg_Text(0, 10, 20, "ab");
        }) << QStringList{"fill 10,164.001 14.07,161 #ffffff", "text 10,161 ab | #000000 10pt bold"};
        QTest::newRow("negative code underlines")
            << Call([] { Gg_Text(-.009f, 0, 0, "x"); })
            << QStringList{"fill 0,184.001 1.85,181 #ffffff", "text 0,181 x | #0000ff 10pt underline"};
        // X becomes (10 + 20) / 2 = 15 and Y becomes 184 - 20 / 2 - 3 = 171. The backing keeps its
        // 3.7 mm, and the 45° turn has no effect.
        QTest::newRow("origin and scale, never the turn") << Call([] {
            G_X0 = 20;
            G_Scale = 2;
            G_Ang = 45;
            Gg_Text(0, 10, 20, "ab");
        }) << QStringList{"fill 15,174.001 18.7,171 #ffffff", "text 15,171 ab | #000000 10pt"};
        // In the sized rows the baseline lies 0.28 × size below the point (12 → 3.36, so 180.64),
        // and the backing top is always 184.2.
        QTest::newRow("sized: blue, bold, 12")
            << Call([] { Gg_Text_Size(-.009f, 0, 0, 12, "ab"); })
            << QStringList{"fill 0,184.2 5.94,180.64 #ffffff", "text 0,180.64 ab | #0000ff 12pt bold"};
        QTest::newRow("sized: -12 underlines, same backing")
            << Call([] { Gg_Text_Size(.009f, 0, 0, -12, "ab"); })
            << QStringList{"fill 0,184.2 5.94,180.64 #ffffff", "text 0,180.64 ab | #0000ff 12pt underline"};
        // A magnitude below 8 is drawn at 8: the baseline is 184 - 2.24 = 181.76.
        QTest::newRow("sized: 5 becomes 8")
            << Call([] { Gg_Text_Size(0, 0, 0, 5, "ab"); })
            << QStringList{"fill 0,184.2 4.46,181.76 #ffffff", "text 0,181.76 ab | #000000 8pt"};
        QTest::newRow("sized: -5 becomes plain 8")
            << Call([] { Gg_Text_Size(-.9f, 0, 0, -5, "ab"); })
            << QStringList{"fill 0,184.2 4.46,181.76 #ffffff", "text 0,181.76 ab | #ff0000 8pt bold"};
        QTest::newRow("sized: 0 means 10")
            << Call([] { Gg_Text_Size(0, 0, 0, 0, "ab"); })
            << QStringList{"fill 0,184.2 5.2,181.2 #ffffff", "text 0,181.2 ab | #000000 10pt"};
        // A width fraction in the code gives no bold here, unlike the dimension labels.
        QTest::newRow("sized: bold of the pen replaced") << Call([] {
            Gg_Text_Size(.0002f, 0, 0, 10, "ab");
        }) << QStringList{"fill 0,184.2 5.2,181.2 #ffffff", "text 0,181.2 ab | #000000 10pt"};
    }
    void figureText()
    {
        QFETCH(Call, call);
        QFETCH(QStringList, expected);
        // DrawStyle is set to 3 before the call so that the final check can show the text calls
        // leave it as it was.
        surface().DrawStyle = 3;
        call();
        QCOMPARE(drawingWithFonts(), expected);
        const Surface &s = surface();
        // Whatever the row changed, the pen and font must come back to black, plain and 10 points.
        QCOMPARE(s.ForeColor, ColorValue(0));
        QVERIFY(!s.FontBold);
        QVERIFY(!s.FontUnderline);
        QCOMPARE(s.FontSize, 10.0);
        QCOMPARE(s.DrawStyle, 3); // texts leave the style alone
    }

    // Bottom to top, 3 mm left of the base point, in the vertical font.
    void verticalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        QTest::addColumn<QStringList>("expected");
        // Letters move up 2 mm each from 182 (184 - 2). After them, value digits step 2.3 mm after
        // a 3.3 mm gap, all at X 10 - 3 = 7.
        QTest::newRow("letter and value")
            << "L" << 25.f << QStringList{"text 7,182 Ｌ", "text 7,178.7 ２", "text 7,176.4 ５"};
        // Without letters the value starts at 180.7. A value below 1 gets a leading full-width
        // zero, and the point shows as ・.
        QTest::newRow("value below 1") << "" << .5f << QStringList{"text 7,180.7 ０", "text 7,178.4 ・", "text 7,176.1 ５"};
        QTest::newRow("letters, space, digit, no value")
            << "ab 1" << 0.f << QStringList{"text 7,182 ａ", "text 7,180 ｂ", "text 7,178 　", "text 7,176 １"};
        QTest::newRow("characters without a full-width form as they are")
            << "ア.Ｂ" << 0.f << QStringList{"text 7,182 ア", "text 7,180 .", "text 7,178 Ｂ"};
        QTest::newRow("negative value")
            << "" << -2.5f << QStringList{"text 7,180.7 －", "text 7,178.4 ２", "text 7,176.1 ・", "text 7,173.8 ５"};
        // 0.00002 is written out as a plain decimal, never in exponent form.
        QTest::newRow("small value as a plain decimal")
            << "" << .00002f
            << QStringList{"text 7,180.7 ０", "text 7,178.4 ・", "text 7,176.1 ０", "text 7,173.8 ０",
                           "text 7,171.5 ０", "text 7,169.2 ０", "text 7,166.9 ２"};
        QTest::newRow("decimals of a value") << "Z" << 12.75f
                                             << QStringList{"text 7,182 Ｚ", "text 7,178.7 １", "text 7,176.4 ２",
                                                            "text 7,174.1 ・", "text 7,171.8 ７", "text 7,169.5 ５"};
    }
    // FontName and FontSize are set to other values first, to show what the call leaves behind
    // afterwards.
    void verticalText()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        QFETCH(QStringList, expected);
        Surface &s = surface();
        s.FontName = "Something";
        s.FontSize = 11;
        Tate_Moji(10, 0, text, value);
        QCOMPARE(drawing(), expected);
        // Every drawn character uses the vertical font name (with the leading @) at 9 points,
        // whatever the form's font was.
        for (const SurfaceOp &op : s.ops()) {
            QCOMPARE(op.fontName, QStringLiteral("@ＭＳ ゴシック"));
            QCOMPARE(op.fontSize, 9.0);
        }
        // Afterwards the name is the same font without the @, not "Something"; only the size
        // returns to 11.
        QCOMPARE(s.FontName, QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(s.FontSize, 11.0);
    }

    // The pen is put back only after a value.
    void verticalTextPen()
    {
        // With no value the pen is kept, so the colour and bold from dirtyPen survive the call and
        // appear on the drawn text.
        dirtyPen(surface(), PenStyle::Kept); // the line style is not its to reset
        Tate_Moji(0, 0, "A", 0);
        QCOMPARE(surface().ForeColor, ColorValue(0x123456));
        QVERIFY(surface().FontBold);
        QCOMPARE(drawingWithFonts(), QStringList{"text -3,182 Ａ | #563412 9pt bold underline"});
        // With a value the same call clears every pen setting that dirtyPen left.
        Tate_Moji(0, 0, "", 1);
        QCOMPARE(penLeftOver(surface()), QString());
    }

    // --- dimension lines ----------------------------------------------------

    // The label (texts as drawn) and the arrow heads at the ends of the
    // dimension line; with the font at 10 points a character counts 1.98 mm.
    void dimensions_data()
    {
        QTest::addColumn<Dimension>("dim");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<Head>>("heads");
        QTest::addColumn<bool>("alongY");
        QTest::addColumn<QStringList>("lines"); // some lines that must be there
        // The default label pen suffix: black at the form's 10 points.
        const QString b = " | #000000 10pt";
        // A height of 10 puts the dimension line at form Y 174. Each extension line runs from 184
        // to 174, plus a 2 mm stub to 172. The label stands 3.5 mm above, at 170.5.
        QTest::newRow("horizontal, centred, heads out")
            << Dimension{1, 0, 0, 50, 0, 10, 0, "L", 0} << QStringList{"text 20.79,170.5 L 50" + b}
            << QList<Head>{{0, 174, 1}, {50, 174, -1}} << false
            << QStringList{"line 0,184 0,174 #000000 w1", "line 0,174 0,172 #000000 w1", "line 50,184 50,174 #000000 w1",
                           "line 50,174 50,172 #000000 w1", "line 0,174 50,174 #000000 w1"};
        // Under 8 mm the heads turn inward, and the line runs on past X 5 to 15.44 so the label at
        // 9.5 can sit on it.
        QTest::newRow("below 8 mm: heads in, label to the right")
            << Dimension{1, 0, 0, 5, 0, 10, 0, "L", 0} << QStringList{"text 9.5,170.5 L 5" + b}
            << QList<Head>{{0, 174, -1}, {5, 174, 1}} << false << QStringList{"line 5,174 15.44,174 #000000 w1"};
        // At 12 mm the label fits but sits 0.4 mm higher (170.1 instead of 170.5).
        QTest::newRow("fits but tight: raised")
            << Dimension{1, 0, 0, 12, 0, 10, 0, "L", 0} << QStringList{"text 1.79,170.1 L 12" + b}
            << QList<Head>{{0, 174, 1}, {12, 174, -1}} << false << QStringList{};
        // Exactly 8 mm still counts as room enough for outward heads.
        QTest::newRow("8 mm: heads out") << Dimension{1, 0, 0, 8, 0, 10, 0, "", -1} << QStringList{}
                                         << QList<Head>{{0, 174, 1}, {8, 174, -1}} << false << QStringList{};
        // Kind 2 is like kind 1 but sends a tight label left, extending the line to -8.44.
        QTest::newRow("kind 2: label to the left")
            << Dimension{2, 0, 0, 5, 0, 10, 0, "L", 0} << QStringList{"text -8.44,170.5 L 5" + b}
            << QList<Head>{{0, 174, -1}, {5, 174, 1}} << false << QStringList{"line -8.44,174 0,174 #000000 w1"};
        // keta -1 draws no value, and the text is trimmed of its spaces.
        QTest::newRow("text alone, trimmed")
            << Dimension{1, 0, 0, 50, 0, 10, 0, " AB ", -1} << QStringList{"text 22.77,170.5 AB" + b}
            << QList<Head>{{0, 174, 1}, {50, 174, -1}} << false << QStringList{};
        QTest::newRow("two decimals")
            << Dimension{1, 0, 0, 30.456f, 0, 10, 0, "L", 2} << QStringList{"text 8.048,170.5 L 30.46" + b}
            << QList<Head>{} << false << QStringList{};
        // With keta 1 and a value of 0.5, no zero is written before the point.
        QTest::newRow("below 1: no zero before the point")
            << Dimension{1, 0, 0, .5f, 0, 10, 0, "L", 1} << QStringList{"text 5,170.5 L .5" + b} << QList<Head>{}
            << false << QStringList{};
        // A value that rounds to 0 is written straight after the text, with no space.
        QTest::newRow("rounds to 0: text and 0")
            << Dimension{1, 0, 0, .4f, 0, 10, 0, "L", 0} << QStringList{"text 4.9,170.5 L0" + b} << QList<Head>{}
            << false << QStringList{};
        QTest::newRow("side 1: 5 mm up") << Dimension{1, 0, 0, 50, 0, 10, 1, "L", 0}
                                         << QStringList{"text 20.79,165.5 L 50" + b}
                                         << QList<Head>{{0, 169, 1}, {50, 169, -1}} << false << QStringList{};
        QTest::newRow("side -1: 6 mm down") << Dimension{1, 0, 0, 50, 0, 10, -1, "L", 0}
                                            << QStringList{"text 20.79,176.5 L 50" + b}
                                            << QList<Head>{{0, 180, 1}, {50, 180, -1}} << false << QStringList{};
        QTest::newRow("line through the points: no stubs")
            << Dimension{1, 0, 0, 50, 0, 0, 0, "L", 0} << QStringList{"text 20.79,180.5 L 50" + b}
            << QList<Head>{{0, 184, 1}, {50, 184, -1}} << false << QStringList{"line 0,184 0,184 #000000 w1"};
        // Kind 6 measures along Y, with the line at X -20. The label is vertical, in full-width
        // characters at 9 points, at X -23.2.
        QTest::newRow("vertical, centred")
            << Dimension{6, 0, 0, 0, 30, -20, 0, "L", 0}
            << QStringList{"text -23.2,171.01 Ｌ | #000000 9pt", "text -23.2,167.71 ３ | #000000 9pt",
                           "text -23.2,165.41 ０ | #000000 9pt"}
            << QList<Head>{{-20, 184, -1}, {-20, 154, 1}} << true
            << QStringList{"line 0,184 -20,184 #000000 w1", "line -20,184 -22,184 #000000 w1",
                           "line -20,184 -20,154 #000000 w1"};
        // Unlike the horizontal 8 mm row, the vertical one turns its heads inward.
        QTest::newRow("vertical, 8 mm: heads in")
            << Dimension{6, 0, 0, 0, 8, -20, 0, "", -1} << QStringList{}
            << QList<Head>{{-20, 184, 1}, {-20, 176, -1}} << true << QStringList{};
        // The tight vertical label moves 0.7 mm further left, from -23.2 to -23.9.
        QTest::newRow("vertical, tight: moved left")
            << Dimension{6, 0, 0, 0, 12, -20, 0, "L", 0}
            << QStringList{"text -23.9,180.01 Ｌ | #000000 9pt", "text -23.9,176.71 １ | #000000 9pt",
                           "text -23.9,174.41 ２ | #000000 9pt"}
            << QList<Head>{} << true << QStringList{};
        // A 5 mm vertical span puts the label above the upper point and extends the line to
        // 168.06.
        QTest::newRow("vertical, above the upper point")
            << Dimension{6, 0, 0, 0, 5, -20, 0, "L", 0}
            << QStringList{"text -23.2,173 Ｌ | #000000 9pt", "text -23.2,169.7 ５ | #000000 9pt"}
            << QList<Head>{{-20, 184, 1}, {-20, 179, -1}} << true << QStringList{"line -20,179 -20,168.06 #000000 w1"};
        QTest::newRow("kind 7, below the lower point")
            << Dimension{7, 0, 0, 0, 5, -20, 0, "L", 0}
            << QStringList{"text -23.2,190.84 Ｌ | #000000 9pt", "text -23.2,187.54 ５ | #000000 9pt"}
            << QList<Head>{{-20, 184, 1}, {-20, 179, -1}} << true << QStringList{"line -20,192.84 -20,184 #000000 w1"};
        // Vertical labels are not trimmed: the leading space becomes a full-width space.
        QTest::newRow("vertical, untrimmed text, no value")
            << Dimension{6, 0, 0, 0, 30, -20, 0, " A", -1}
            << QStringList{"text -23.2,168.04 　 | #000000 9pt", "text -23.2,166.04 Ａ | #000000 9pt"}
            << QList<Head>{} << true << QStringList{};
        // Kind 4 draws no label at all.
        QTest::newRow("aligned, straight up, no label")
            << Dimension{4, 0, 0, 30, 0, 10, 0, "L", 0} << QStringList{} << QList<Head>{{0, 174, 1}, {30, 174, -1}}
            << false
            << QStringList{"line 0,184 0,174 #000000 w1", "line 0,174 0,172 #000000 w1", "line 30,184 30,174 #000000 w1",
                           "line 0,174 30,174 #000000 w1"};
        // Here side 30 turns the extension lines: 10 mm at 30° gives -10·sin30 = -5 and 184 -
        // 10·cos30 = 175.3398. The 2 mm stub adds -1 and -1.7321.
        QTest::newRow("aligned, turned 30")
            << Dimension{4, 0, 0, 30, 0, 10, 30, "L", 0} << QStringList{} << QList<Head>{} << false
            << QStringList{"line 0,184 -5,175.3398 #000000 w1", "line -5,175.3398 -6,173.6077 #000000 w1",
                           "line -5,175.3398 25,175.3398 #000000 w1"};
        QTest::newRow("aligned at distance 0: no stubs")
            << Dimension{4, 0, 0, 30, 0, 0, 0, "L", 0} << QStringList{} << QList<Head>{{0, 184, 1}, {30, 184, -1}}
            << false << QStringList{"line 0,184 0,184 #000000 w1"};
    }
    void dimensions()
    {
        QFETCH(Dimension, dim);
        QFETCH(QStringList, labels);
        QFETCH(QList<Head>, heads);
        QFETCH(bool, alongY);
        QFETCH(QStringList, lines);
        dim.draw();
        QCOMPARE(textLines(), labels);
        // Only the heads a row lists are checked, and on failure the message shows the side found.
        for (const Head &h : heads)
            QVERIFY2(headSide(h.x, h.y, alongY) == h.side,
                     qPrintable(QStringLiteral("head at %1,%2: %3").arg(h.x).arg(h.y).arg(headSide(h.x, h.y, alongY))));
        const QStringList d = drawing(false);
        // Listed lines only need to be present; other lines may appear too.
        for (const QString &line : lines)
            QVERIFY2(d.contains(line), qPrintable(line + "\n" + d.join('\n')));
        // No stub or head of a segment without a direction.
        QVERIFY(drawing().filter("nan", Qt::CaseInsensitive).isEmpty());
    }

    // The vertical kinds run from the lower point up.
    void verticalPointsExchanged()
    {
        // Cls between the two calls empties the surface, so the two drawings can be compared
        // whole.
        Gn(7, 0, 0, 0, 30, -20, 0, "L", 0);
        const QStringList inOrder = drawingWithFonts();
        surface().Cls();
        Gn(7, 0, 30, 0, 0, -20, 0, "L", 0);
        QCOMPARE(drawingWithFonts(), inOrder);
    }

    // A vertical distance that rounds to 0 draws nothing, and the pen the
    // code set goes back.
    void nothingToDimension()
    {
        dirtyPen(surface());
        // The vertical span 10.2 - 10 rounds to 0 at keta 0. The code's fraction still sets a pen,
        // which must come back to width 1, style 0 and black.
        Gn(6.00092f, 0, 10, 0, 10.2f, 5, 0, "L", 0);
        QVERIFY(drawing().isEmpty());
        QCOMPARE(surface().DrawWidth, 1);
        QCOMPARE(surface().DrawStyle, 0);
        QCOMPARE(surface().ForeColor, ColorValue(0));
    }

    // The label's colour: the last of red, green, blue that holds; bold for
    // the 4th decimal + the 5th / 10 above 1.
    void labelPen_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<QString>("pen");
        // One decimal gives red and two give green, so 1.99 holds both and ends green.
        QTest::newRow("red") << 1.9f << "#ff0000 10pt";
        QTest::newRow("green 0,255,0") << 1.09f << "#00ff00 10pt";
        QTest::newRow("red and green: green") << 1.99f << "#00ff00 10pt";
        QTest::newRow("red and blue: blue") << 1.909f << "#0000ff 10pt";
        // Bold needs the 4th decimal plus the 5th / 10 above 1. For example, 1.00011 gives 1 + 0.1
        // = 1.1, so it is bold; 1.00009 gives 0 + 0.9, so it is plain.
        QTest::newRow("width 2: bold") << 1.0002f << "#000000 10pt bold";
        QTest::newRow("width 1, style 1: bold") << 1.00011f << "#000000 10pt bold";
        QTest::newRow("width 1: plain") << 1.0001f << "#000000 10pt";
        QTest::newRow("style 9 alone: plain") << 1.00009f << "#000000 10pt";
    }
    void labelPen()
    {
        QFETCH(float, code);
        QFETCH(QString, pen);
        Gn(code, 0, 0, 50, 0, 10, 0, "L", 0);
        QCOMPARE(textLines().size(), 1);
        QVERIFY2(textLines().first().endsWith(" L 50 | " + pen), qPrintable(textLines().first()));
        // Adding 5 turns kind 1 into vertical kind 6 with the same fraction. The last drawn digit
        // of 50 is the full-width zero, at 9 points.
        Gn(code + 5, 0, 0, 0, 50, 10, 0, "", 0);
        QVERIFY2(textLines().last().endsWith(" ０ | " + pen.replace("10pt", "9pt")), qPrintable(textLines().last()));
    }

    // The character width follows the form's font size.
    void labelWidthFollowsTheFont()
    {
        // At 20 points the label moves from 20.79 to 16.94, since it is wider.
        surface().FontSize = 20;
        Gn(1, 0, 0, 50, 0, 10, 0, "L", 0);
        QCOMPARE(textLines(), QStringList{"text 16.94,170.5 L 50 | #000000 20pt"});
    }

    void dimensionFromModuleValues_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<Call>("same");
        // Gnn takes its points from X1n..Y2n; horizontal kinds use Y3n (20) as the distance and
        // vertical kinds use X3n (-7).
        QTest::newRow("horizontal at Y3n") << 1.f << Call([] { Gn(1, 5, 2, 40, 3, 20, 1, "A", 1); });
        QTest::newRow("kind 3") << 3.f << Call([] { Gn(3, 5, 2, 40, 3, 20, 1, "A", 1); });
        QTest::newRow("vertical at X3n") << 6.f << Call([] { Gn(6, 5, 2, 40, 3, -7, 1, "A", 1); });
        QTest::newRow("kind 8") << 8.f << Call([] { Gn(8, 5, 2, 40, 3, -7, 1, "A", 1); });
        // Kinds 4, 5 and 0 draw nothing through Gnn.
        QTest::newRow("4: nothing") << 4.f << Call([] {});
        QTest::newRow("5: nothing") << 5.f << Call([] {});
        QTest::newRow("0: nothing") << 0.f << Call([] {});
    }
    void dimensionFromModuleValues()
    {
        QFETCH(float, code);
        QFETCH(Call, same);
        X1n = 5, Y1n = 2, X2n = 40, Y2n = 3, X3n = -7, Y3n = 20;
        Gnn(code, 1, "A", 1);
        const QStringList got = drawingWithFonts();
        surface().Cls();
        same();
        // Comparing against an equal Gn call shows Gnn adds nothing of its own to the drawing.
        QCOMPARE(got, drawingWithFonts());
    }

    void dimensionWithoutPoints_data()
    {
        QTest::addColumn<float>("x1");
        QTest::addColumn<float>("y1");
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y2");
        QTest::addColumn<QString>("box");
        // With both X or both Y at 0 there is nothing to measure: Gnn shows its values in a
        // message and draws nothing.
        QTest::newRow("both X 0") << 0.f << 1.f << 0.f << 30.f << "Sub Gnn | OK | X1n = 0\\r\\rX2n = 0\\r\\rX3n = 5\\r\\rY3n = 7.5";
        QTest::newRow("both Y 0") << 1.f << 0.f << 30.f << 0.f << "Sub Gnn | OK | X1n = 1\\r\\rX2n = 30\\r\\rX3n = 5\\r\\rY3n = 7.5";
    }
    void dimensionWithoutPoints()
    {
        QFETCH(float, x1);
        QFETCH(float, y1);
        QFETCH(float, x2);
        QFETCH(float, y2);
        QFETCH(QString, box);
        X1n = x1, Y1n = y1, X2n = x2, Y2n = y2, X3n = 5, Y3n = 7.5f;
        // refusal runs the call and returns the message boxes the fakes recorded.
        QCOMPARE(refusal([] { Gnn(1, 0, "A", 0); }, fx_.fakes), QStringList{box});
        QVERIFY(drawing().isEmpty());
    }
};

// Q_OBJECT in a .cpp needs the generated .moc to be included after the class.
QTEST_MAIN(TestFigureLabels)
#include "test_figure_labels.moc"
