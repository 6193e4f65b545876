// SPDX-License-Identifier: MIT
// LineColor codes, pens and the palette.
#include "form_test.h"
#include "draw/line_color.h"
#include "platform/app_setup.h"
#include "platform/form.h"
#include "platform/current_form.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

class TestLineColor : public FormTest {
    Q_OBJECT
protected:
    // form_ is read by every test through surface(), so it has to point at the plain form before
    // any pen routine runs.
    void setUp() override
    {
        form_ = &fx_.plainForm();
    }

private slots:
    // Per these rows, the digits after the point are read in turn: the first three give the red,
    // green and blue levels, the fourth the width and the fifth the style. A level is digit × 255
    // / 9 rounded, so 2 gives 56.67, which becomes 57, and 8 gives 226.67, which becomes 227. A
    // missing digit counts as 0, as with .78.
    void setLineColor_data()
    {
        QTest::addColumn<float>("code");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style"); // -1: left as it was
        QTest::newRow(".909 magenta, style kept") << .909f << 255 << 0 << 255 << 1 << -1;
        QTest::newRow(".009 blue") << .009f << 0 << 0 << 255 << 1 << -1;
        QTest::newRow(".989 pale") << .989f << 255 << 227 << 255 << 1 << -1;
        QTest::newRow("integer part ignored") << 13.999f << 255 << 255 << 255 << 1 << -1;
        QTest::newRow("sign ignored") << -0.999f << 255 << 255 << 255 << 1 << -1;
        // For .00932, red and green are 0, blue 9 gives 255, the width digit is 3 and the style
        // digit is 2.
        QTest::newRow("width 3 dotted") << .00932f << 0 << 0 << 255 << 3 << 2;
        // A code with no fraction resets the style to solid (0), unlike .909, whose style stays at
        // the leftover 4.
        QTest::newRow("zero is black solid") << 0.0f << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("whole number is black solid") << 11.0f << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("every level digit") << .123f << 28 << 57 << 85 << 1 << -1;
        QTest::newRow("levels 4 to 6") << .456f << 113 << 142 << 170 << 1 << -1;
        QTest::newRow("levels 7, 8") << .78f << 198 << 227 << 0 << 1 << -1;
    }
    void setLineColor()
    {
        QFETCH(float, code);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, width);
        QFETCH(int, style);
        Surface &s = form_->surface();
        s.DrawStyle = 4; // a leftover style that only an explicit digit may change
        Set_LineColor(code);
        QCOMPARE(int(Pen_R), r);
        QCOMPARE(int(Pen_G), g);
        QCOMPARE(int(Pen_B), b);
        QCOMPARE(s.DrawWidth, width);
        // A row with style -1 expects the leftover 4 to survive the call.
        QCOMPARE(s.DrawStyle, style < 0 ? 4 : style);
        // ForeColor must equal the three levels packed by RGB, so the pen levels and the surface
        // colour agree.
        QCOMPARE(s.ForeColor, RGB(r, g, b));
    }

    void resetPenRestoresDefaultsButKeepsLevels()
    {
        Surface &s = form_->surface();
        // The code .90953 gives magenta with width 5 and style 3, so every default that Reset_Pen
        // restores differs from what was set.
        Set_LineColor(.90953f);
        s.FontBold = true;
        s.FontUnderline = true;
        Reset_Pen();
        QCOMPARE(s.ForeColor, 0u);
        QCOMPARE(s.DrawWidth, 1);
        QCOMPARE(s.DrawStyle, 0);
        QVERIFY(!s.FontBold);
        QVERIFY(!s.FontUnderline);
        QCOMPARE(int(Pen_R), 255); // the levels stay until the next code
        QCOMPARE(int(Pen_B), 255);
    }

    void palette()
    {
        QCOMPARE(Color_N(0), 16777215.0);
        QCOMPARE(Color_N(2), 49152.0);
        QCOMPARE(Color_N(3), 16711680.0);
        QCOMPARE(Color_N(11), 12632256.0);
        // Numbers the palette lacks give 0, whether they fall in its gaps, as 9 does, or outside
        // it.
        for (int n : {9, 12, -1, 100})
            QCOMPARE(Color_N(static_cast<std::int16_t>(n)), 0.0);
        // LineColor_N takes fractional and negative arguments alike. Its result for 5.0 is 0, a
        // code that Set_LineColor turns into black, solid.
        QCOMPARE(LineColor_N(-8.5f), .909f);
        QCOMPARE(LineColor_N(2.0f), .07f);
        QCOMPARE(LineColor_N(11.9f), .555f);
        QCOMPARE(LineColor_N(5.0f), 0.0f);
    }

private:
    Form *form_ = nullptr;
};

QTEST_MAIN(TestLineColor)
#include "test_line_color.moc"
