// SPDX-License-Identifier: MIT
// The standard layout, the result and remark labels and the reference box.
#include "fakes.h"
#include "framework/control_names.h"
#include "form_test.h"
#include "platform/app_setup.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "framework/result_labels.h"
#include "framework/std_layout.h"

#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

// A form with the standard controls; without cmdPause when asked.
std::unique_ptr<Form> standardForm(bool withPause)
{
    auto form = std::make_unique<Form>(QStringLiteral("Std"));
    form->setFixedScale(1.0);
    form->add(ControlKind::TextBox, ctl::txtEsc);
    form->add(ControlKind::Line, ctl::Line0);
    form->add(ControlKind::Line, ctl::Line1);
    form->add(ControlKind::Label, ctl::lblAN);
    // lblSousa gets indexes 0 to 9, one for each entry of the places table in the layout test.
    for (int i = 0; i <= 9; ++i)
        form->add(ControlKind::Label, ctl::lblSousa, i);
    if (withPause)
        form->add(ControlKind::Button, ctl::cmdPause);
    // 121 lblOOF labels, 0 to 120, cover the indexes the text-grid checks read: 0, 10, 45, 61 and
    // 120.
    for (int i = 0; i <= 120; ++i)
        form->add(ControlKind::Label, ctl::lblOOF, i);
    // Eleven lblRes and eleven lblRem labels, 0 to 10, start hidden. The result tests can then
    // show that only the addressed label becomes visible, and the range test that none does.
    for (int i = 0; i <= 10; ++i) {
        for (const char *name : {"lblRes", "lblRem"}) {
            Control &label = form->add(ControlKind::Label, QString::fromLatin1(name), i);
            label.setAutoSize(true);
            label.setVisible(false);
        }
    }
    // The reference frame starts hidden, and lblRef is created inside it with auto-size on.
    // Show_Ref can then size the frame from the label's measured width.
    Control &frame = form->add(ControlKind::Frame, ctl::fraRef);
    frame.setVisible(false);
    form->add(ControlKind::Label, ctl::lblRef, -1, &frame).setAutoSize(true);
    return form;
}

} // namespace

// Each test builds its own form and points PubObj at it before calling the layout functions, since
// those functions reach the form only through PubObj.
class TestLayout : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        // The fixture's fake services are copied in, so a test can read which message boxes were
        // shown.
        services_ = fx_.fakes;
    }

private slots:
    void stdLayoutPlacesTheStandardControls_data()
    {
        QTest::addColumn<bool>("withPause");
        QTest::newRow("all standard controls") << true;
        QTest::newRow("no pause button") << false;
    }
    void stdLayoutPlacesTheStandardControls()
    {
        QFETCH(bool, withPause);
        auto form = standardForm(withPause);
        PubObj = form.get();
        // Label 7 is made visible before layout. The later check that no lblSousa is visible
        // therefore shows that Std_Layout hides them, not that they merely started hidden.
        form->item(ctl::lblSousa, 7).setVisible(true);
        Std_Layout();

        Control &line1 = form->item(ctl::Line1);
        // Line1 becomes a vertical rule at x 204.259 from y 0 to 190, and Line0 ends at the same
        // x.
        QCOMPARE(line1.x1(), 204.259);
        QCOMPARE(line1.y1(), 0.0);
        QCOMPARE(line1.x2(), 204.259);
        QCOMPARE(line1.y2(), 190.0);
        QCOMPARE(line1.borderColor(), 0xFFFF80u);
        QCOMPARE(form->item(ctl::Line0).x2(), 204.259);
        QCOMPARE(form->item(ctl::Line0).borderColor(), 0xFF0000u);
        // txtEsc stands at the top end of the right-hand rule.
        QCOMPARE(form->item(ctl::txtEsc).left(), line1.x1());
        QCOMPARE(form->item(ctl::txtEsc).top(), 1.0);
        QCOMPARE(form->item(ctl::lblAN).left(), 1.0);
        QCOMPARE(form->item(ctl::lblAN).top(), 1.5);
        // The button is checked only when it exists. The no-pause row shows Std_Layout completes
        // without cmdPause on the form.
        if (withPause)
            QCOMPARE(form->item(ctl::cmdPause).width(), 21.4);

        // Each row gives one lblSousa index with its expected left, top, font size and fore
        // colour.
        struct Place { int i; double left, top, size; std::uint32_t color; };
        const Place places[] = {
            {0, 5, 1, 10, 0xFF0000}, {1, 15, 1, 10, 0xFF0000}, {2, 15, 6, 8, 0xFF0000},
            {3, 88, 1, 8, 0x008000}, {4, 126, 6, 8, 0xFF0000}, {5, 126, 6, 8, 0x0000FF},
            {6, 126, 6, 8, 0x0000FF}, {7, 15, 167, 8, 0x008000}, {8, 15, 171, 8, 0x008000},
            {9, 15, 176, 8, 0x008000},
        };
        for (const Place &p : places) {
            Control &label = form->item(ctl::lblSousa, p.i);
            QCOMPARE(label.left(), p.left);
            QCOMPARE(label.top(), p.top);
            QCOMPARE(label.fontSize(), p.size);
            QCOMPARE(label.foreColor(), p.color);
            QVERIFY(!label.visible());
        }
        QVERIFY(form->item(ctl::lblSousa, 0).fontBold());
        QVERIFY(form->item(ctl::lblSousa, 0).fontUnderline());
        QCOMPARE(form->item(ctl::lblSousa, 8).caption(),
                 QStringLiteral("ﾒﾆｭ-ﾊﾞ- の Sample を ｸﾘｯｸすると Sample用の数値が 入力されます"));

        // The text grid of the standard layout: four columns from 44.45 down.
        QCOMPARE(form->item(ctl::lblOOF, 0).top(), 44.45);
        // Labels 45, 61 and 120 land in different columns, at lefts 221, 226 and 236.
        QCOMPARE(form->item(ctl::lblOOF, 45).left(), 221.0);
        QCOMPARE(form->item(ctl::lblOOF, 61).left(), 226.0);
        QCOMPARE(form->item(ctl::lblOOF, 120).left(), 236.0);
        // Tops are compared within 1e-9, because 44.45 plus a multiple of 4.233 does not come out
        // exactly in floating point. Label 61 is one row down, label 120 thirty rows down.
        QVERIFY(qAbs(form->item(ctl::lblOOF, 61).top() - (44.45 + 4.233)) < 1e-9);
        QVERIFY(qAbs(form->item(ctl::lblOOF, 120).top() - (44.45 + 4.233 * 30)) < 1e-9);
        QVERIFY(form->item(ctl::lblOOF, 10).visible());
    }

    void stdLayoutTakesInputDefaults()
    {
        auto form = standardForm(true);
        // Input 1 has a leading space before a number, and input 2 is not a number at all.
        form->add(ControlKind::TextBox, ctl::txtInp, 1).setText(QStringLiteral(" 12.5"));
        form->add(ControlKind::TextBox, ctl::txtInp, 2).setText(QStringLiteral("abc"));
        PubObj = form.get();
        N_Inp = 3; // field 3 is missing: that statement is skipped
        Std_Layout();
        // " 12.5" is read as 12.5 and "abc" as 0. The read text box is then emptied and its state
        // set to -1.
        QCOMPARE(Inp_Default[1], 12.5f);
        QCOMPARE(Inp_Default[2], 0.0f);
        QCOMPARE(form->item(ctl::txtInp, 1).text(), QString());
        QCOMPARE(int(Inp_State[1]), -1);
        // N_Inp is reset because it is global state that later tests would otherwise see.
        N_Inp = 0;
    }

    void resultAndRemarkLabels_data()
    {
        QTest::addColumn<bool>("remark");
        QTest::addColumn<float>("code");
        QTest::addColumn<float>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<double>("points");
        QTest::addColumn<std::uint32_t>("color");
        // In the rows, a negative code gives bold and a negative size gives underline; the size's
        // magnitude gives the points and the code picks the colour. For example, code 8 with size
        // -14 yields a 14-point, underlined, not bold label coloured 0xFF00FF.
        QTest::newRow("idle prompt: bold blue 12") << true << -3.0f << 12.0f << true << false << 12.0 << 0xFF0000u;
        QTest::newRow("small code is black") << false << -0.1f << 11.0f << true << false << 11.0 << 0x000000u;
        // Result rows with sizes 5 and -5 come out at 10 points, while the remark rows keep a size
        // of 9.
        QTest::newRow("small size is 10") << false << 1.0f << 5.0f << false << false << 10.0 << 0x0000FFu;
        QTest::newRow("small negative size underlines") << false << 2.0f << -5.0f << false << true << 10.0 << 0x00C000u;
        QTest::newRow("underlined 14") << true << 8.0f << -14.0f << false << true << 14.0 << 0xFF00FFu;
        // Code 2.5 takes the same colour as code 2, and code 20 falls back to 0x000000.
        QTest::newRow("half rounds to even") << true << 2.5f << 9.0f << false << false << 9.0 << 0x00C000u;
        QTest::newRow("outside the palette") << true << 20.0f << 9.0f << false << false << 9.0 << 0x000000u;
    }
    void resultAndRemarkLabels()
    {
        QFETCH(bool, remark);
        QFETCH(float, code);
        QFETCH(float, size);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(double, points);
        QFETCH(std::uint32_t, color);
        auto form = standardForm(true);
        PubObj = form.get();
        if (remark)
            Set_Rem(4, 30, 20, code, size, QStringLiteral("text"));
        else
            Set_Res(4, 30, 20, code, size, QStringLiteral("text"));
        // Index 4 with left 30 and top 20 is used throughout. The label of the other kind at the
        // same index must stay hidden.
        Control &label = form->item(remark ? "lblRem" : "lblRes", 4);
        QCOMPARE(label.left(), 30.0);
        QCOMPARE(label.top(), 20.0);
        QCOMPARE(label.fontBold(), bold);
        QCOMPARE(label.fontUnderline(), underline);
        QCOMPARE(label.fontSize(), points);
        QCOMPARE(label.foreColor(), color);
        QCOMPARE(label.caption(), QStringLiteral("text"));
        QVERIFY(label.visible());
        QVERIFY(!form->item(remark ? "lblRes" : "lblRem", 4).visible());
    }

    void boldAndUnderlineStayOn()
    {
        auto form = standardForm(true);
        PubObj = form.get();
        // The first call turns bold and underline on. The second, with a positive code and size,
        // leaves both set, so Set_Res does not switch them off.
        Set_Res(2, 0, 0, -1, -11, QStringLiteral("a"));
        Set_Res(2, 0, 0, 1, 11, QStringLiteral("b"));
        QVERIFY(form->item(ctl::lblRes, 2).fontBold());
        QVERIFY(form->item(ctl::lblRes, 2).fontUnderline());
    }

    void indexOutsideRangeEndsTheProgram_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("remark");
        // -1 and 11 lie just outside the accepted indexes 0 to 10.
        QTest::newRow("-1 remark") << -1 << true;
        QTest::newRow("11 result") << 11 << false;
    }
    void indexOutsideRangeEndsTheProgram()
    {
        QFETCH(int, index);
        QFETCH(bool, remark);
        auto form = standardForm(true);
        PubObj = form.get();
        // The index is narrowed to std::int16_t, the type Set_Res and Set_Rem take it as.
        const auto i = static_cast<std::int16_t>(index);
        if (remark)
            QVERIFY_THROWS_EXCEPTION(EndCalled, Set_Rem(i, 1, 1, 1, 10, "x"));
        else
            QVERIFY_THROWS_EXCEPTION(EndCalled, Set_Res(i, 1, 1, 1, 10, "x"));
        // An out-of-range index shows exactly one OK message with an empty title and the index in
        // its text. It then ends through EndCalled without making any label visible.
        QCOMPARE(services_.messages->shown.size(), 1);
        const MessageRecord &m = services_.messages->shown.first();
        QCOMPARE(m.text, QStringLiteral("i は 0 ～ 10 です。    今は i = ") + QString::number(index));
        QCOMPARE(m.title, QString());
        QCOMPARE(int(m.buttons), int(MsgButtons::Ok));
        for (int k = 0; k <= 10; ++k)
            QVERIFY(!form->item(remark ? "lblRem" : "lblRes", k).visible());
    }

    void showRefListsItsLines()
    {
        auto form = standardForm(true);
        PubObj = form.get();
        Ref_Line[1] = QStringLiteral("one");
        Ref_Line[3] = QStringLiteral("three");
        Show_Ref();
        Control &frame = form->item(ctl::fraRef);
        QVERIFY(frame.visible());
        QCOMPARE(frame.height(), 23.0);
        QCOMPARE(form->item(ctl::lblRef).caption(), QStringLiteral("one\r\r\r\rthree"));
        // The label's width is turned from millimetres to twips (1440 per 25.4 mm). The frame
        // width is that figure divided by 56, plus 4. For example, a 25.4 mm label gives 1440
        // twips, and 1440 / 56 + 4 ≈ 29.71.
        const double labelTwips = form->item(ctl::lblRef).width() * 1440.0 / 25.4;
        QVERIFY(qAbs(frame.width() - (labelTwips / 56.0 + 4.0)) < 1e-9);
        QVERIFY(frame.width() > 4.0);
    }

    void showRefWithoutLinesLeavesTheBox()
    {
        auto form = standardForm(true);
        PubObj = form.get();
        // The height is set to 9 first, so the check after Show_Ref shows that with no reference
        // lines the frame is neither resized nor shown.
        form->item(ctl::fraRef).setHeight(9);
        Show_Ref();
        QVERIFY(!form->item(ctl::fraRef).visible());
        QCOMPARE(form->item(ctl::fraRef).height(), 9.0);
    }

private:
    TestServices services_{};
};

// QTEST_MAIN runs every private slot in turn, feeding each one the rows from its _data slot.
QTEST_MAIN(TestLayout)
#include "test_layout.moc"
