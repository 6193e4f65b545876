// SPDX-License-Identifier: MIT
// Widths of texts from the current form's hidden width label, the
// retired per-character estimate, and what a form without the label gets.

#include "draw/text_width.h"
#include "calls.h"
#include "drawing.h"
#include "form_test.h"
#include "numeric/rounding.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "platform/form.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

class TestTextWidth : public FormTest {
    Q_OBJECT

    Form *form_ = nullptr;

    // The width label as forms carry it: hidden and sizing itself.
    Control &addWidthLabel()
    {
        Control &label = form_->add(ControlKind::Label, ctl::lblMOJIwidth);
        label.setAutoSize(true);
        label.setVisible(false);
        return label;
    }

protected:
    void setUp() override
    {
        form_ = &fx_.plainForm();
    }

private slots:
    // Below 8 points (negative sizes too) the text is measured at 10, not
    // at 8 as Moji prints it. At the design scale the result is the
    // label's own width to one decimal.
    void measuresAtItsSize_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<double>("measuredAt");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 measures at 10") << 5.f << 10.0 << "ABCDEFGHIJ";
        QTest::newRow("-11 measures at 10") << -11.f << 10.0 << "ABCDEFGHIJ";
        QTest::newRow("7.9 measures at 10") << 7.9f << 10.0 << "長さ 12.5";
        QTest::newRow("8 stays 8") << 8.f << 8.0 << "ABCDEFGHIJ";
        QTest::newRow("9 stays 9") << 9.f << 9.0 << "長さ 12.5";
        QTest::newRow("14") << 14.f << 14.0 << "12";
    }
    void measuresAtItsSize()
    {
        QFETCH(float, size);
        QFETCH(double, measuredAt);
        QFETCH(QString, text);
        Control &label = addWidthLabel();
        const float width = L_Moji(size, text);
        QCOMPARE(label.fontSize(), measuredAt);
        QCOMPARE(label.caption(), text);
        QVERIFY(!label.visible());
        QCOMPARE(width, Pround(label.width(), 1));
        QVERIFY(width > 0);
        // The width label keeps the last text and size.
        QCOMPARE(L_Moji(measuredAt, text), width);
    }

    // 8 points is narrower than 10: the two are not confused.
    void eightIsNotTen()
    {
        addWidthLabel();
        const QString text = QStringLiteral("ABCDEFGHIJ");
        QVERIFY(L_Moji(8, text) < L_Moji(10, text));
        QCOMPARE(L_Moji(5, text), L_Moji(10, text));
        QCOMPARE(L_Moji(10, QString()), 0.f);
    }

    // A layout must come out the same in a small and a maximised window:
    // the label's own width follows the window (17.4 mm against 18.5 mm
    // at 1.37 for this text), the result does not.
    void independentOfTheWindowScale_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("10 latin") << 10.f << "ABCDEFGHIJ";
        QTest::newRow("14 mixed") << 14.f << "長さ 12.5";
        QTest::newRow("8 short") << 8.f << "12";
    }
    void independentOfTheWindowScale()
    {
        QFETCH(float, size);
        QFETCH(QString, text);
        Control &label = addWidthLabel();
        const float atDesign = L_Moji(size, text);
        for (double scale : {1.37, 1.40625, 0.8}) {
            form_->setFixedScale(scale);
            QCOMPARE(L_Moji(size, text), atDesign);
            QCOMPARE(label.caption(), text);
            QVERIFY(!label.visible());
        }
    }

    // The estimate tells its caller to measure instead, on every call.
    void estimate_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("width");
        QTest::newRow("8") << 8.f << 1.59f;
        QTest::newRow("10") << 10.f << 1.856f;
        QTest::newRow("11 is wider than 12") << 11.f << 2.124f;
        QTest::newRow("12") << 12.f << 2.118f;
        QTest::newRow("14") << 14.f << 2.652f;
        QTest::newRow("16") << 16.f << 2.916f;
        QTest::newRow("18") << 18.f << 3.186f;
        QTest::newRow("20") << 20.f << 3.712f;
        QTest::newRow("9 by the formula") << 9.f << 1.7228f;
        QTest::newRow("13 by the formula") << 13.f << 0.1733f * 13 + 0.1631f;
        QTest::newRow("12.5 by the formula") << 12.5f << 0.1733f * 12.5f + 0.1631f;
    }
    void estimate()
    {
        QFETCH(float, size);
        QFETCH(float, width);
        Surface &s = form_->surface();
        for (int call = 1; call <= 2; ++call) {
            s.ForeColor = 0x123456;
            s.FontBold = s.FontUnderline = true;
            QCOMPARE(L_Moji_1(size), width);
            QCOMPARE(s.ForeColor, SystemWindowText);
            QVERIFY(!s.FontBold);
            QVERIFY(!s.FontUnderline);
            QCOMPARE(fx_.fakes.messages->shown.size(), call);
        }
        for (const MessageRecord &m : fx_.fakes.messages->shown) {
            QCOMPARE(m.text, QStringLiteral("LM = L_Moji(Cz, M$)  を使用の事"));
            QCOMPARE(m.title, QStringLiteral("Function L_Moji_1"));
            QCOMPARE(m.buttons, MsgButtons::Ok);
            QCOMPARE(m.icon, MsgIcon::None);
        }
        QCOMPARE(fx_.fakes.end->calls, 0);
        QCOMPARE(s.drawnCount(), 0);
    }

    // A form without the label is marked where the label's name shows in a
    // red circle, told so once, and the program ends.
    void missingLabelEndsTheProgram()
    {
        Surface &s = form_->surface();
        s.DrawWidth = 4;
        s.FontBold = true;
        QVERIFY(endsProgram([] { L_Moji(10, QStringLiteral("ABC")); }));
        QCOMPARE(fx_.fakes.end->calls, 1);
        QCOMPARE(drawingWithFonts(),
                 QStringList({"circle 190,12 r10 #ff0000 w1",
                              "text 180.5,10.2 lblMOJIwidth | #ff0000 8pt",
                              "text 184.5,14.2   なし | #ff0000 8pt"}));
        QCOMPARE(s.ForeColor, ColorValue(0));
        QCOMPARE(s.DrawWidth, 1);
        QVERIFY(!s.FontBold);
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        const MessageRecord &m = fx_.fakes.messages->shown.first();
        QCOMPARE(m.text, QStringLiteral("Form に lblMOJIwidth が 添付されていない "));
        QCOMPARE(m.title, QStringLiteral("Function L_Moji"));
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.icon, MsgIcon::None);
        // The red circle really shows inside the drawing area.
        const QColor rim = s.pixelAtMm(200, 12);
        QVERIFY2(rim.red() == 255 && rim.green() < 160 && rim.blue() < 160, qPrintable(rim.name()));
    }
};

QTEST_MAIN(TestTextWidth)
#include "test_text_width.moc"
