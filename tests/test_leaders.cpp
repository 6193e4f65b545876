// SPDX-License-Identifier: MIT
// Leader lines with their labels, and fractions after a prefix or a
// coefficient, as they reach the surface: line ends, where each text
// stands, its colour, size, bold and underline, and the pen afterwards.

#include "draw/leaders.h"
#include "draw/text_width.h"
#include "calls.h"
#include "drawing.h"
#include "form_test.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// A text as drawingWithFonts() describes it, by its cell top.
QString text(double x, double top, const QString &t, const QString &colour, int points,
             bool bold = false, bool underline = false)
{
    // Builds the same line format drawingWithFonts() produces: cell-top position, text, colour,
    // points, then " bold" and " underline" in that order. For example, text(10, 47.8, "A",
    // "#0000ff", 10) gives "text " + pt(10, 47.8) + " | A #0000ff 10pt".
    QString line = QStringLiteral("text %1 %2 | %3 %4pt").arg(pt(x, top), t, colour).arg(points);
    if (bold)
        line += QStringLiteral(" bold");
    if (underline)
        line += QStringLiteral(" underline");
    return line;
}

QString line(double x1, double y1, double x2, double y2, const QString &colour)
{
    // Every expected line is one pen width wide ("w1").
    return QStringLiteral("line %1 %2 %3 w1").arg(pt(x1, y1), pt(x2, y2), colour);
}

} // namespace

// form_ points at the fixture's plain form and is set afresh in setUp.
class TestLeaders : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    // Leaders reset the pen to black; fractions end with a text, which
    // leaves the window-text colour.
    void verifyPenReset(ColorValue colour = 0)
    {
        // An empty result from penLeftOver means the surface's pen is back in the given colour
        // with nothing else left changed.
        QCOMPARE(penLeftOver(form_->surface(), colour), QString());
    }

protected:
    void setUp() override
    {
        form_ = &fx_.plainForm();
        // L_Moji measures text with this hidden, auto-sized label. Every leader and fraction here
        // depends on it, as the test without it shows.
        Control &width = form_->add(ControlKind::Label, ctl::lblMOJIwidth);
        width.setAutoSize(true);
        width.setVisible(false);
        // The pen is dirtied before each test, so verifyPenReset proves the call under test
        // restored it.
        dirtyPen(form_->surface(), PenStyle::Kept);
    }

private slots:
    // The line runs 0.5 mm past the end point; the label's reference line
    // is 1 mm above the end point, the label starting there or, when the
    // line points left, ending there.
    void leader_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<float>("angle");
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("size");
        QTest::addColumn<QString>("lineTo");     // "x,y", empty for no line
        QTest::addColumn<QString>("lineColour");
        QTest::addColumn<double>("labelX");      // where the label starts or ends
        QTest::addColumn<bool>("labelEnds");
        QTest::addColumn<double>("labelTop");    // its cell top
        QTest::addColumn<QString>("textColour");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        const QString blue = "#0000ff", red = "#ff0000", black = "#000000";
        // Worked case: angle 0 and length 20 from (50,50) reach (70,50). The line runs on to 70.5,
        // and the label starts at 70. The reference line at 49 minus a 2.2 cell height for 10
        // points gives the top 46.8; 12 points gives 46.0 and 14 points gives 45.5.
        QTest::newRow("0: blue, starts at the end")
            << 3 << 0.f << 20.f << 10.f << "70.5,50" << blue << 70.0 << false << 46.8 << blue << 10
            << false << true;
        QTest::newRow("180: ends at the end")
            << 3 << 180.f << 20.f << 10.f << "29.5,50" << blue << 30.0 << true << 46.8 << blue << 10
            << false << true;
        // At 45°, the end point is 50 + 20·0.7071 = 64.1421 and 50 − 14.1421 = 35.8579. The line
        // stops 20.5·0.7071 out, at (64.4957, 35.5043), and the top is 35.8579 − 1 − 2.2 =
        // 32.6579.
        QTest::newRow("45: red")
            << 1 << 45.f << 20.f << 10.f << "64.4957,35.5043" << red << 64.1421 << false << 32.6579
            << red << 10 << false << true;
        // At 270° y grows, so the line points down the form. The line is pure green while the
        // label is 00c000, so line and text colours come from separate mappings.
        QTest::newRow("270: down, (0,255,0) line, green label")
            << 2 << 270.f << 20.f << 10.f << "50,70.5" << "#00ff00" << 50.0 << false << 66.8
            << "#00c000" << 10 << false << true;
        // Only the leftward angles 180, -180 and 135 end the label at the end point; 90 and -90
        // still start it there.
        QTest::newRow("90 is not to the left")
            << 3 << 90.f << 20.f << 10.f << "50,29.5" << blue << 50.0 << false << 26.8 << blue << 10
            << false << true;
        QTest::newRow("-180: left") << 3 << -180.f << 20.f << 10.f << "29.5,50" << blue << 30.0 << true
                                    << 46.8 << blue << 10 << false << true;
        QTest::newRow("-90 is not to the left")
            << 3 << -90.f << 20.f << 10.f << "50,70.5" << blue << 50.0 << false << 66.8 << blue << 10
            << false << true;
        // At 135° with length 10, the end x is 50 − 7.0711 = 42.9289 and the line x is 50 − 7.4246
        // = 42.5754.
        QTest::newRow("135: left") << 3 << 135.f << 10.f << 10.f << "42.5754,42.5754" << blue
                                   << 42.9289 << true << 39.7289 << blue << 10 << false << true;
        // With a line drawn, a negative C gives red but no bold. Bold appears only in the length-0
        // row.
        QTest::newRow("negative C: never bold")
            << -1 << 0.f << 20.f << 10.f << "70.5,50" << red << 70.0 << false << 46.8 << red << 10
            << false << true;
        // C 6 and C 5 draw a white and a black line, with label colours ffffc0 and 80ff80.
        QTest::newRow("6: white line") << 6 << 0.f << 20.f << 12.f << "70.5,50" << "#ffffff" << 70.0
                                       << false << 46.0 << "#ffffc0" << 12 << false << true;
        QTest::newRow("8: magenta") << 8 << 0.f << 20.f << 14.f << "70.5,50" << "#ff00ff" << 70.0
                                    << false << 45.5 << "#ff00ff" << 14 << false << true;
        QTest::newRow("5: other numbers draw a black line")
            << 5 << 0.f << 20.f << 10.f << "70.5,50" << black << 70.0 << false << 46.8 << "#80ff80"
            << 10 << false << true;
        QTest::newRow("size 6 becomes 10") << 3 << 0.f << 20.f << 6.f << "70.5,50" << blue << 70.0
                                           << false << 46.8 << blue << 10 << false << true;
        QTest::newRow("size -11 becomes 10") << 3 << 0.f << 20.f << -11.f << "70.5,50" << blue << 70.0
                                             << false << 46.8 << blue << 10 << false << true;
        // With length -10, the end point is 40 and the line stops at 40.5, without underline.
        QTest::newRow("negative length: not underlined")
            << 3 << 0.f << -10.f << 10.f << "40.5,50" << blue << 40.0 << false << 46.8 << blue << 10
            << false << false;
        // With length 0 there is no line, and the label's reference line is the point itself: 50 −
        // 2.2 = 47.8.
        QTest::newRow("length 0: text alone, bold for negative C")
            << -1 << 45.f << 0.f << 10.f << "" << "" << 50.0 << false << 47.8 << red << 10 << true
            << false;
        QTest::newRow("length 0, size -11: plain 10")
            << 3 << 0.f << 0.f << -11.f << "" << "" << 50.0 << false << 47.8 << blue << 10 << false
            << false;
    }
    void leader()
    {
        QFETCH(int, c);
        QFETCH(float, angle);
        QFETCH(float, length);
        QFETCH(float, size);
        QFETCH(QString, lineTo);
        QFETCH(QString, lineColour);
        QFETCH(double, labelX);
        QFETCH(bool, labelEnds);
        QFETCH(double, labelTop);
        QFETCH(QString, textColour);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        // The label mixes non-ASCII characters, so its width comes from L_Moji rather than a
        // character count.
        const QString label = QStringLiteral("Φ12 穴");
        Hikidashi(static_cast<std::int16_t>(c), 50, 50, angle, length, size, label);
        verifyPenReset();
        QStringList expected;
        if (!lineTo.isEmpty())
            expected << QStringLiteral("line 50,50 %1 %2 w1").arg(lineTo, lineColour);
        const double w = L_Moji(points, label);
        // A label that ends at the end point starts one measured width w before it.
        expected << text(labelEnds ? labelX - w : labelX, labelTop, label, textColour, points, bold,
                         underline);
        QCOMPARE(drawingWithFonts(), expected);
    }

    // The width label must be there before the leader's label is placed:
    // without it the line is drawn, the form marked, and nothing follows.
    void leaderWithoutWidthLabel()
    {
        // plainForm() replaces the form, so this test runs without the width label that setUp
        // added.
        fx_.plainForm(); // a fresh form without the width label
        QVERIFY(endsProgram([] { Hikidashi(3, 50, 50, 0, 20, 10, QStringLiteral("A")); }));
        const QStringList drawn = drawingWithFonts();
        // Four items are drawn: the leader line first, and last a text at a fixed position. The
        // one message shown is titled after L_Moji.
        QCOMPARE(drawn.size(), 4);
        QCOMPARE(drawn.first(), line(50, 50, 70.5, 50, "#0000ff"));
        QVERIFY(drawn.last().startsWith("text 184.5,14.2   なし"));
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        QCOMPARE(fx_.fakes.messages->shown.first().title, QStringLiteral("Function L_Moji"));
    }

    // The bar lies on the line Y, as long as the wider of the two texts;
    // the narrower is centred on it.
    void fraction_data()
    {
        QTest::addColumn<float>("col");
        QTest::addColumn<float>("size");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("num");
        QTest::addColumn<QString>("den");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("bold");
        QTest::newRow("no prefix, 1 over 12") << 0.f << 10.f << "" << "1" << "12" << "#000000" << false;
        QTest::newRow("prefix, wider numerator")
            << 3.f << 10.f << "A =" << "123" << "4" << "#0000ff" << false;
        QTest::newRow("equal widths") << 1.f << 14.f << "k" << "ab" << "cd" << "#ff0000" << false;
        QTest::newRow("bold red, 14") << -1.f << 14.f << "面積 S =" << "π d²" << "4" << "#ff0000"
                                      << true;
    }
    void fraction()
    {
        QFETCH(float, col);
        QFETCH(float, size);
        QFETCH(QString, prefix);
        QFETCH(QString, num);
        QFETCH(QString, den);
        QFETCH(QString, colour);
        QFETCH(bool, bold);
        // h is 2.2 mm at size 10 and 3.5 otherwise. For the first row, x0 = 10 + 0 + 0.8·2.2 =
        // 11.76, the bar start fractionFigures checks.
        const int points = static_cast<int>(size);
        const double h = size == 10 ? 2.2 : 3.5;
        const double e = prefix.isEmpty() ? 0 : L_Moji(size, prefix);
        const double wn = L_Moji(size, num), wd = L_Moji(size, den);
        const double wb = std::max(wn, wd);
        const double x0 = 10 + e + 0.8 * h; // the gap stays without a prefix
        dirtyPen(form_->surface(), PenStyle::Kept);
        Bunsu(col, 10, 50, size, prefix, num, den);
        verifyPenReset(SystemWindowText);
        QStringList expected;
        if (!prefix.isEmpty())
            expected << text(10, 50 + 0.4 * h - h, prefix, colour, points, bold);
        // The bar is drawn first, then the denominator, then the numerator.
        expected << line(x0, 50, x0 + wb, 50, colour)
                 << text(x0 + (wb - wd) / 2, 50 + 1.2 * h - h, den, colour, points, bold)
                 << text(x0 + (wb - wn) / 2, 50 - 0.7 * h - h, num, colour, points, bold);
        QCOMPARE(drawingWithFonts(), expected);
    }

    // The fixed figures: bar from 11.76, numerator standing on 48.46,
    // denominator on 52.64.
    void fractionFigures()
    {
        Bunsu(0, 10, 50, 10, QString(), QStringLiteral("1"), QStringLiteral("12"));
        const auto &ops = form_->surface().ops();
        QCOMPARE(ops.size(), std::size_t(3));
        QCOMPARE(num(ops[0].x1), num(11.76));
        QCOMPARE(num(ops[0].x2 - ops[0].x1), num(L_Moji(10, QStringLiteral("12"))));
        QCOMPARE(ops[1].text, QStringLiteral("12"));
        // Adding back h = 2.2 to each text top gives its baseline: 50 + 2.64 = 52.64 and 50 − 1.54
        // = 48.46.
        QCOMPARE(num(ops[1].y1 + 2.2), num(52.64));
        QCOMPARE(ops[2].text, QStringLiteral("1"));
        QCOMPARE(num(ops[2].y1 + 2.2), num(48.46));
        // The narrower "1" is shifted right by half the width difference.
        QVERIFY(ops[2].x1 > ops[1].x1); // centred over the wider "12"
    }

    // Numbers written as the number text of their own type; the
    // coefficient only when above 0, and then 0.5 heights before the bar.
    void numericFraction_data()
    {
        QTest::addColumn<float>("coef");
        QTest::addColumn<int>("kind"); // 0 ints 1 and 3, 1 single 1/3 and double 1/3, 2 .5 and 12.25
        QTest::addColumn<QString>("coefText");
        QTest::addColumn<QString>("num");
        QTest::addColumn<QString>("den");
        QTest::newRow("coefficient 2") << 2.f << 0 << "2" << "1" << "3";
        QTest::newRow("coefficient 0: none, no gap") << 0.f << 0 << "" << "1" << "3";
        QTest::newRow("negative coefficient: none") << -2.f << 0 << "" << "1" << "3";
        QTest::newRow("coefficient .5, single and double thirds")
            << .5f << 1 << ".5" << ".3333333" << ".333333333333333";
        QTest::newRow("wider denominator") << 1.5f << 2 << "1.5" << ".5" << "12.25";
    }
    void numericFraction()
    {
        QFETCH(float, coef);
        QFETCH(int, kind);
        QFETCH(QString, coefText);
        QFETCH(QString, num);
        QFETCH(QString, den);
        const double h = 2.2;
        const QString blue = QStringLiteral("#0000ff");
        // The coefficient leaves a gap of 0.5h, not Bunsu's 0.8h, and no gap at all when it is
        // absent.
        const double x0 = coefText.isEmpty() ? 10 : 10 + L_Moji(10, coefText) + 0.5 * h;
        const double wn = L_Moji(10, num), wd = L_Moji(10, den), wb = std::max(wn, wd);
        dirtyPen(form_->surface(), PenStyle::Kept);
        switch (kind) {
        // The argument types decide the written text. A float third gives ".3333333" and a double
        // third ".333333333333333", without a leading zero.
        case 0: Bunsu_N(3, 10, 50, 10, coef, 1, 3); break;
        case 1: Bunsu_N(3, 10, 50, 10, coef, 1.0f / 3, 1.0 / 3); break;
        case 2: Bunsu_N(3, 10, 50, 10, coef, .5f, 12.25); break;
        }
        verifyPenReset(SystemWindowText);
        QStringList expected;
        if (!coefText.isEmpty())
            expected << text(10, 50 + 0.3 * h - h, coefText, blue, 10);
        expected << line(x0, 50, x0 + wb, 50, blue)
                 << text(x0 + (wb - wd) / 2, 50 + 1.4 * h - h, den, blue, 10)
                 << text(x0 + (wb - wn) / 2, 50 - 0.6 * h - h, num, blue, 10);
        QCOMPARE(drawingWithFonts(), expected);
    }
};

// QTEST_MAIN runs every private slot, each data-driven slot once per row of its _data slot.
QTEST_MAIN(TestLeaders)
#include "test_leaders.moc"
