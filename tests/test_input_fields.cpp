// SPDX-License-Identifier: MIT
// Numeric input fields on a form that has them: the lit field and the
// hint while a field has the focus, driven by real focus changes, what
// leaving a field clears, and the rejection and confirmation messages.

#include "form_test.h"
#include "framework/an_mode.h"
#include "framework/input_fields.h"
#include "framework/std_layout.h"
#include "input_form.h"
#include "platform/app_setup.h"
#include "framework/control_names.h"
#include "platform/current_form.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

constexpr ColorValue kCyan = 0xFFFFC0;
constexpr ColorValue kWhite = 0xFFFFFF;

QString hint(const QString &value)
{
    return QStringLiteral("数値を入れずに Enter を ｸﾘｯｸ すると  ") + value
           + QStringLiteral("  が ｲﾝﾌﾟｯﾄ されます");
}

} // namespace

class TestInputFields : public FormTest {
    Q_OBJECT

    InputForm *form_ = nullptr;

    // Moves the focus as a user's click or Tab would, and lets it arrive.
    bool focus(Control &c)
    {
        c.widget()->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([&] { return c.hasFocus(); }, 2000);
    }
    Control &esc() { return form_->item(ctl::txtEsc); }
    Control &fieldOf(bool second, int i) { return second ? form_->secondBox(i) : form_->box(i); }

protected:
    void setUp() override
    {
        form_ = &fx_.adopt(std::make_unique<InputForm>());
        form_->Form_Load();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        QVERIFY(focus(esc()));
    }

private slots:
    // The layout took the design texts as defaults and emptied the fields.
    void loadTakesDefaults()
    {
        QCOMPARE(Inp_Default[1], 2.5f);
        QCOMPARE(Inp_Default[3], -.75f);
        QCOMPARE(Inp_State[2], -1.f);
        QCOMPARE(form_->box(1).text(), QString());
    }

    // A field lights up while it has the focus. Main fields show the hint
    // until they are filled in, or always in the AN mode; second-set
    // fields only in the AN mode.
    void enteringAField_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("anMode");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("shown"); // the default in the hint; empty for none
        QTest::newRow("first visit") << false << 1 << false << false << "2.5";
        QTest::newRow("first visit, negative default") << false << 3 << false << false << "-.75";
        QTest::newRow("filled in") << false << 2 << false << true << "";
        QTest::newRow("filled in, AN mode") << false << 2 << true << true << "12";
        QTest::newRow("second set") << true << 1 << false << false << "";
        QTest::newRow("second set, AN mode") << true << 1 << true << false << "100";
        QTest::newRow("second set, AN mode, fraction") << true << 2 << true << false << ".25";
    }
    void enteringAField()
    {
        QFETCH(bool, second);
        QFETCH(int, index);
        QFETCH(bool, anMode);
        QFETCH(bool, filled);
        QFETCH(QString, shown);
        AN_Mode = anMode;
        if (filled)
            Inp_State[static_cast<std::size_t>(index)] = 0;
        Control &field = fieldOf(second, index);
        QVERIFY(focus(field));
        QCOMPARE(field.backColor(), kCyan);
        for (int i = 1; i <= 3; ++i)
            if (&form_->box(i) != &field)
                QCOMPARE(form_->box(i).backColor(), kWhite);
        Control &guide = form_->guide(3);
        QCOMPARE(guide.visible(), !shown.isEmpty());
        QCOMPARE(guide.caption(), shown.isEmpty() ? QString() : hint(shown));
        // Where the guide strip's hint stands.
        QCOMPARE(guide.left(), 88.0);
        QCOMPARE(guide.top(), 1.0);

        QVERIFY(focus(esc()));
        QCOMPARE(field.backColor(), kWhite);
    }

    // Leaving a main field empties guide labels 3-6 (they stay shown) and
    // hides the reference box.
    void leavingAMainField()
    {
        QVERIFY(focus(form_->box(1)));
        for (int i = 3; i <= 6; ++i) {
            form_->guide(i).setCaption(QStringLiteral("guide %1").arg(i));
            form_->guide(i).setVisible(true);
        }
        form_->item(ctl::fraRef).setVisible(true);
        QVERIFY(focus(esc()));
        QCOMPARE(form_->box(1).backColor(), kWhite);
        for (int i = 3; i <= 6; ++i) {
            QCOMPARE(form_->guide(i).caption(), QString());
            QVERIFY(form_->guide(i).visible());
        }
        QVERIFY(!form_->item(ctl::fraRef).visible());
        QCOMPARE(form_->guide(2).visible(), false); // others untouched
    }

    // Leaving a second-set field only whitens it and hides the reference
    // box; the hint stays.
    void leavingASecondField()
    {
        AN_Mode = true;
        QVERIFY(focus(form_->secondBox(1)));
        form_->guide(4).setCaption(QStringLiteral("guide 4"));
        form_->item(ctl::fraRef).setVisible(true);
        QVERIFY(focus(esc()));
        QCOMPARE(form_->secondBox(1).backColor(), kWhite);
        QVERIFY(!form_->item(ctl::fraRef).visible());
        QCOMPARE(form_->guide(3).caption(), hint("100"));
        QVERIFY(form_->guide(3).visible());
        QCOMPARE(form_->guide(4).caption(), QStringLiteral("guide 4"));
    }

    // Going from one field to the next: the first is left before the next
    // is entered, so the next one's hint stands.
    void fieldToField()
    {
        QVERIFY(focus(form_->box(1)));
        QVERIFY(focus(form_->box(2)));
        QCOMPARE(form_->box(1).backColor(), kWhite);
        QCOMPARE(form_->box(2).backColor(), kCyan);
        QCOMPARE(form_->guide(3).caption(), hint("12"));
    }

    // Another window taking the focus (a message box, say) and giving it
    // back is no leaving and entering.
    void otherWindowIsNoLeaving()
    {
        Control &field = form_->box(1);
        QVERIFY(focus(field));
        QSignalSpy left(&field, &Control::lostFocus);
        QSignalSpy entered(&field, &Control::gotFocus);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(field.backColor(), kCyan);
        QCOMPARE(form_->guide(3).caption(), hint("2.5"));
        other.close();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        QVERIFY(field.hasFocus());
        QCOMPARE(left.count(), 0);
        QCOMPARE(entered.count(), 0);
    }

    // A click into another field of the window while another window is
    // active moves the window's focus: once the window comes back, the
    // first field has been left and the second entered.
    void focusMovedWhileInactive()
    {
        QVERIFY(focus(form_->box(1)));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form_->box(2).widget()->setFocus(Qt::MouseFocusReason);
        QCOMPARE(form_->box(1).backColor(), kCyan); // nothing yet
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        QVERIFY(form_->box(2).hasFocus());
        QCOMPARE(form_->box(1).backColor(), kWhite);
        QCOMPARE(form_->box(2).backColor(), kCyan);
        QCOMPARE(form_->guide(3).caption(), hint("12"));
    }

    // A box reports keys with its index and still takes them.
    void keysReachTheForm()
    {
        Control &field = form_->box(2);
        QVERIFY(focus(field));
        QSignalSpy keys(&field, &Control::keyPressed);
        QTest::keyClicks(field.widget(), QStringLiteral("7"));
        QTest::keyClick(field.widget(), Qt::Key_Return);
        QCOMPARE(keys.count(), 2);
        QCOMPARE(keys.at(0).at(0).toInt(), 2);
        QCOMPARE(keys.at(0).at(1).toInt(), int(Qt::Key_7));
        QCOMPARE(keys.at(1).at(1).toInt(), int(Qt::Key_Return));
        QCOMPARE(field.text(), QStringLiteral("7"));
    }

    // The rejected value's field is named with its text, or with "= 0";
    // a positive value is named like a negative one, not with the prompt
    // of an earlier rejection. The focus and the light go back to the box.
    void rejection_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("focusInBox");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("zero") << 1 << "0" << 0.f << true << "長さ L = 0 です";
        QTest::newRow("negative, text trimmed") << 2 << "  -3.5 " << -3.5f << true << "幅 B =  -3.5  です";
        QTest::newRow("positive names its own field")
            << 3 << "40000" << 40000.f << true << "厚さ t =  40000  です";
        QTest::newRow("focus elsewhere comes back") << 1 << "-1" << -1.f << false << "長さ L =  -1  です";
    }
    void rejection()
    {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(float, value);
        QFETCH(bool, focusInBox);
        QFETCH(QString, prompt);
        Control &field = form_->box(index);
        field.setText(typed);
        // The prompt of an earlier rejection of another field.
        Inp_Prompt = QStringLiteral("幅 B = 0 です");
        if (focusInBox) {
            QVERIFY(focus(field));
            field.setBackColor(kWhite); // the light must come back all the same
        }
        Inp_NG(static_cast<std::int16_t>(index), value);
        QCOMPARE(Inp_Prompt, prompt);
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        const MessageRecord &m = fx_.fakes.messages->shown.first();
        QCOMPARE(m.text, prompt + QStringLiteral("\r\r適正値を入力して下さい"));
        QCOMPARE(m.title, QStringLiteral("Sub Inp_NG"));
        QCOMPARE(m.icon, MsgIcon::Warning);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(fx_.fakes.end->calls, 0);
        QVERIFY(QTest::qWaitFor([&] { return field.hasFocus(); }, 2000));
        QCOMPARE(field.backColor(), kCyan);
        QCOMPARE(field.text(), typed);
    }

    // OK leaves 1 and the focus where it was; Cancel leaves 2 and puts the
    // focus back in the box.
    void confirmation_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("OK") << MsgResult::Ok << 2500.f << "幅 B = 2500 でも  OK ?" << 1;
        QTest::newRow("Cancel") << MsgResult::Cancel << .05f << "幅 B = .05 でも  OK ?" << 2;
        QTest::newRow("Cancel, negative") << MsgResult::Cancel << -1.5f << "幅 B = -1.5 でも  OK ?" << 2;
    }
    void confirmation()
    {
        QFETCH(MsgResult, answer);
        QFETCH(float, value);
        QFETCH(QString, text);
        QFETCH(int, expected);
        fx_.fakes.messages->answers.push_back(answer);
        Inp_Confirm(2, value);
        QCOMPARE(Inp_Answer, std::int16_t(expected));
        QCOMPARE(Inp_Prompt, text);
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        const MessageRecord &m = fx_.fakes.messages->shown.first();
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, QStringLiteral("txtInp_KeyPress"));
        QCOMPARE(m.icon, MsgIcon::Warning);
        QCOMPARE(m.buttons, MsgButtons::OkCancel);
        QCOMPARE(fx_.fakes.end->calls, 0);
        QCoreApplication::processEvents();
        Control &field = form_->box(2);
        if (expected == 2) {
            QVERIFY(QTest::qWaitFor([&] { return field.hasFocus(); }, 2000));
            QCOMPARE(field.backColor(), kCyan); // entered again through its focus
        } else {
            QVERIFY(esc().hasFocus());
            QCOMPARE(field.backColor(), kWhite);
        }
    }

    // A form that has not named its names or boxes, or lacks an entry:
    // the name reads as empty, the message still shows, the focus and
    // colour statements are skipped.
    void rejectionWithoutNamesOrBoxes_data()
    {
        QTest::addColumn<bool>("names");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("neither set, zero") << false << false << 1 << 0.f << " = 0 です";
        QTest::newRow("neither set, negative") << false << false << 1 << -2.f << " =    です";
        QTest::newRow("no names") << false << true << 1 << -2.f << " =  -2  です";
        QTest::newRow("no boxes") << true << false << 1 << -2.f << "長さ L =    です";
        QTest::newRow("no such entry") << true << true << 9 << -2.f << " =    です";
    }
    void rejectionWithoutNamesOrBoxes()
    {
        QFETCH(bool, names);
        QFETCH(bool, boxes);
        QFETCH(int, index);
        QFETCH(float, value);
        QFETCH(QString, prompt);
        form_->box(1).setText(QStringLiteral("-2"));
        if (!names)
            Inp_Names = {};
        if (!boxes)
            Inp_Boxes = {};
        Inp_NG(static_cast<std::int16_t>(index), value);
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        QCOMPARE(fx_.fakes.messages->shown.first().text,
                 prompt + QStringLiteral("\r\r適正値を入力して下さい"));
        QCoreApplication::processEvents();
        QCOMPARE(form_->box(1).hasFocus(), boxes && index == 1);
        QCOMPARE(form_->box(1).backColor(), boxes && index == 1 ? kCyan : kWhite);

        fx_.fakes.messages->answers.push_back(MsgResult::Cancel);
        Inp_Confirm(static_cast<std::int16_t>(index), 3);
        QCOMPARE(Inp_Answer, std::int16_t(2));
        QCOMPARE(fx_.fakes.messages->shown.size(), 2);
        QVERIFY(fx_.fakes.messages->shown.last().text.endsWith(QStringLiteral(" = 3 でも  OK ?")));
    }

    // Names and boxes of a form that has gone read as missing.
    void namesOfAFormGone()
    {
        {
            InputForm gone;
            Inp_Names = {&gone, ctl::lblInp};
            Inp_Boxes = {&gone, ctl::txtInp};
        }
        Inp_NG(1, -1);
        QCOMPARE(Inp_Prompt, QStringLiteral(" =    です"));
    }

    // A form without the guide labels, the reference box or the fields
    // themselves: every statement that addresses them is skipped, and an
    // index past the data reads no entry.
    void missingControls()
    {
        Form &bare = fx_.plainForm();
        Control &only = bare.add(ControlKind::TextBox, ctl::txtInp, 1);
        only.setBackColor(kWhite);
        AN_Mode = true;
        Inp_State[1] = -1;
        Inp_Enter(1);
        QCOMPARE(only.backColor(), kCyan);
        Inp_Leave(1);
        QCOMPARE(only.backColor(), kWhite);
        for (std::int16_t i : {std::int16_t(0), std::int16_t(2), std::int16_t(51), std::int16_t(-1),
                               std::int16_t(100), std::int16_t(500)}) {
            Inp_Enter(i);
            Inp_Leave(i);
            Inp_E_Enter(i);
            Inp_E_Leave(i);
        }
        QCOMPARE(only.backColor(), kWhite);
        QCOMPARE(fx_.fakes.messages->shown.size(), 0);
        QCOMPARE(bare.surface().drawnCount(), 0);
    }

    // Past the entries of the data, the hint is skipped but the field
    // still lights.
    void indexPastTheData()
    {
        Form &bare = fx_.plainForm();
        Control &field = bare.add(ControlKind::TextBox, ctl::txtInp_E, 100);
        Control &guide = bare.add(ControlKind::Label, ctl::lblSousa, 3);
        guide.setVisible(false);
        AN_Mode = true;
        Inp_E_Enter(100);
        QCOMPARE(field.backColor(), kCyan);
        QVERIFY(!guide.visible());
        QCOMPARE(guide.caption(), QString());
    }
};

QTEST_MAIN(TestInputFields)
#include "test_input_fields.moc"
