// SPDX-License-Identifier: MIT
// The game form at start-up: its controls, caption, idle screen, the count
// choice and the wait-time scroll bar.
#include "fakes.h"
#include "framework/control_names.h"
#include "form_test.h"
#include "forms/form1.h"
#include "forms/form1_design.h"
#include "forms/focus_ring.h"
#include "forms/help_windows.h"
#include "forms/language.h"
#include "forms/form_read_me.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "draw/text.h"
#include "forms/game_state.h"
#include "framework/program_info.h"
#include "framework/std_layout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <QPainter>
#include <QRawFont>
#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

// Each slot works on the fixture's game form, held in form_. Slots that build a second Form1 set
// PubObj back to form_ before they end, because loadState expects PubObj to be exactly that form.
class TestForm1 : public FormTest {
    Q_OBJECT
protected:
    // Keeps the fixture's form and its fake services, so the slots can reach fakes such as files
    // and end by name.
    void setUp() override
    {
        form_ = &fx_.form1();
        services_ = fx_.fakes;
    }

private slots:
    // Each control stands as its design says once the form is made.
    void controlsAsDesigned()
    {
        // A separate form on which Form_Load is not called here. Its controls should still carry
        // the plain design values, while controlsAtLoad checks what loading changes on the
        // fixture's form.
        Form1 fresh;
        // At scale 1.0 positions and sizes are in the design's own units, so they can be compared
        // with the design numbers directly.
        fresh.setFixedScale(1.0);
        const Form1Design &design = form1Design();
        // The design keeps its controls in two lists, those before and those after the standard
        // controls, and both are walked the same way.
        for (const auto *list : {&design.beforeStandard, &design.afterStandard}) {
            for (const ControlDesign &d : *list) {
                // Names the control in failure messages, for example "lblOOF(31)".
                const QString what = *d.name + QLatin1Char('(') + QString::number(d.index) + QLatin1Char(')');
                Control &c = fresh.item(*d.name, d.index);
                QVERIFY2(c.exists(), qPrintable(what));
                QCOMPARE(c.kind(), d.kind);
                // Only the fields the design sets are compared. Bold and visibility have no
                // optional form, so they are compared for every control.
                if (d.frame)
                    QCOMPARE(c.container(), &fresh.item(*d.frame));
                // The code reads *d.top whenever d.left is set, so the design must give left and
                // top as a pair. Likewise width and height must be given together.
                if (d.left)
                    QVERIFY2(qAbs(c.left() - *d.left) < 1e-9 && qAbs(c.top() - *d.top) < 1e-9, qPrintable(what));
                if (d.width)
                    QVERIFY2(qAbs(c.width() - *d.width) < 1e-9 && qAbs(c.height() - *d.height) < 1e-9,
                             qPrintable(what));
                if (d.points)
                    QCOMPARE(c.fontSize(), *d.points);
                QCOMPARE(c.fontBold(), d.bold);
                if (d.foreColor)
                    QCOMPARE(c.foreColor(), *d.foreColor);
                if (d.backColor)
                    QCOMPARE(c.backColor(), *d.backColor);
                if (d.captionText)
                    QCOMPARE(c.caption(), *d.captionText);
                QCOMPARE(c.visible(), d.visible);
                if (d.value)
                    QCOMPARE(c.value(), *d.value);
                if (d.interval)
                    QCOMPARE(c.interval(), *d.interval);
            }
        }
        // This slot never touches form_, but it resets PubObj to form_ so that loadState finds the
        // fixture's form there.
        PubObj = form_;
    }

    // What loading changes: the grid, the standard controls, the prompt.
    void controlsAtLoad_data()
    {
        // An index of -1 picks a control that is not part of an array, as item(name, -1).
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        // Loading empties and hides lblOK and lblTime; the rows give the place each should then
        // have.
        QTest::newRow("lblOK emptied") << "lblOK" << -1 << 29.6 << 9.5 << "" << false;
        QTest::newRow("lblTime emptied") << "lblTime" << -1 << 29.6 << 27.5 << "" << false;
        QTest::newRow("fraCoR") << "fraCoR" << -1 << 206.4 << 140.0 << "R" << false;
        QTest::newRow("lblOOF(0)") << "lblOOF" << 0 << 206.0 << 10.0 << "" << true;
        // In the lblOOF grid, index 1 is one row below index 0: 10 + 4.233 + 2 = 16.233 mm.
        QTest::newRow("lblOOF(1)") << "lblOOF" << 1 << 206.0 << 16.233 << "" << true;
        QTest::newRow("lblOOF(31)") << "lblOOF" << 31 << 216.0 << 16.233 << "" << true;
        QTest::newRow("lblOOF(61)") << "lblOOF" << 61 << 236.0 << 16.233 << "" << true;
        QTest::newRow("lblOOF(91)") << "lblOOF" << 91 << 246.0 << 16.233 << "" << true;
        // Worked out in the row itself: 10 + 4.233 * 30 + 2 = 138.99 mm, which lies within the
        // 1e-3 tolerance of the stored position.
        QTest::newRow("lblOOF(150)") << "lblOOF" << 150 << 256.0 << 10 + 4.233 * 30 + 2 << "" << true;
        QTest::newRow("lblAN") << "lblAN" << -1 << 1.0 << 1.5 << "●" << false;
        QTest::newRow("txtEsc") << "txtEsc" << -1 << 204.259 << 1.0 << "" << true;
        QTest::newRow("lblSousa(0)") << "lblSousa" << 0 << 5.0 << 1.0 << "操" << false;
        QTest::newRow("lblSousa(9)") << "lblSousa" << 9 << 15.0 << 176.0 << "計算ﾐｽ,使い勝手の悪い点 がありましたら ﾒﾆｭ-ﾊﾞ-のRead_Meをｸﾘｯｸして 最下段記述の宛名に連絡下さい" << false;
        QTest::newRow("lblRem(1)") << "lblRem" << 1 << 30.0 << 20.0 << "個数 の ○ どれか を ｸﾘｯｸ して下さい。" << true;
    }
    // The tolerance here is 1e-3, not the 1e-9 used for the design, because the expected tops are
    // given to three decimals.
    void controlsAtLoad()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        Control &c = form_->item(name, index);
        QVERIFY2(c.exists(), qPrintable(name));
        QVERIFY(qAbs(c.left() - left) < 1e-3);
        // On failure the message shows the actual top, so a shifted grid row can be read off
        // directly.
        QVERIFY2(qAbs(c.top() - top) < 1e-3, qPrintable(QString::number(c.top())));
        QCOMPARE(c.caption(), caption);
        QCOMPARE(c.visible(), visible);
    }

    // Depends on PubObj having been reset to form_ by every earlier slot that built its own form.
    void loadState()
    {
        QCOMPARE(PubObj, form_);
        QCOMPARE(N_Inp, std::int16_t(0));
        QCOMPARE(form_->game().N_Game(), std::int16_t(0));
        QCOMPARE(nCALC, std::int16_t(0));
        // None of the counts is chosen, so no game can start yet.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(form_->item(ctl::optN, i).value(), 0);
        QVERIFY(!form_->item(ctl::cmdStart).visible());
        // Picker levels selected at load: R 0, G 9, B 9.
        QCOMPARE(form_->item(ctl::optR, 0).value(), 1);
        QCOMPARE(form_->item(ctl::optG, 9).value(), 1);
        QCOMPARE(form_->item(ctl::optB, 9).value(), 1);
        // The wait bar starts at 20, which waitScrollBar maps to 2.0 s.
        QCOMPARE(form_->item(ctl::vscT_Wait).value(), 20);
        // The idle prompt: bold blue 12 pt.
        Control &prompt = form_->item(ctl::lblRem, 1);
        QVERIFY(prompt.fontBold());
        QCOMPARE(prompt.fontSize(), 12.0);
        // The value keeps blue in its highest byte, so 0xFF0000u is the blue named in the comment
        // above.
        QCOMPARE(prompt.foreColor(), 0xFF0000u);
        QCOMPARE(form_->item(ctl::lblOOF, 0).foreColor(), 0xFF0000u);
        QCOMPARE(form_->item(ctl::cmdPause).backColor(), 0xC0FFC0u);
        // Nothing has been drawn on the form's surface by the end of loading.
        QVERIFY(form_->surface().ops().empty());
        // The guide timer ticks every 100 ms.
        QCOMPARE(form_->item(ctl::Timer1).interval(), 100);
    }

    // Timer1 rests once the game form has no bottom hint to hide, runs again
    // when one shows or when another window is opened from the form (it
    // hides that window's hints), and hides a hint as before.
    void guideTimerRestsUntilNeeded()
    {
        Control &timer = form_->item(ctl::Timer1);
        Control &hint = form_->item(ctl::lblSousa, 8);
        // On its first tick, with no watched hint showing, the timer switches itself off.
        emit timer.timerFired();
        QVERIFY(!timer.enabled());
        // Only some hints wake the timer. Showing this one leaves it off, while showing
        // lblSousa(8) below turns it back on.
        form_->item(ctl::lblSousa, 3).setVisible(true); // not one the timer hides
        QVERIFY(!timer.enabled());
        hint.setVisible(true);
        QVERIFY(timer.enabled());
        QCOMPARE(timer.interval(), 100);
        // The tick hides the hint and then rests again, because no watched hint is left showing.
        emit timer.timerFired();
        QVERIFY(!hint.visible());
        QVERIFY(!timer.enabled());

        // Opening the Read Me restarts the timer. While that window is current the timer keeps
        // running even after it has hidden that window's hint, unlike on the game form alone.
        form_->mnu_Form1_Click(1); // the Read Me becomes current
        QVERIFY(timer.enabled());
        Control &readMeHint = form_->readMe()->item(ctl::lblSousa, 9);
        readMeHint.setVisible(true);
        emit timer.timerFired();
        QVERIFY(!readMeHint.visible());
        QVERIFY(timer.enabled());
    }

    void captionFromFileDate()
    {
        // The date comes from the fake files service.
        QCOMPARE(File_Date, QStringLiteral("05/06/26"));
        const QString caption = form_->Caption();
        QVERIFY(caption.startsWith(QStringLiteral("05/06/26    ")));
        QVERIFY(caption.endsWith(QStringLiteral("Kirofen の Form1    ")));
        // The caption is built as the date, four spaces, Signature, four spaces, the title, and
        // four trailing spaces.
        QCOMPARE(caption, QStringLiteral("05/06/26    ") + Signature + QStringLiteral("    Kirofen の Form1    "));
    }

    void missingProgramFileLeavesDateEmpty()
    {
        // Through services_.files the fake then reports no program file. The next Form_Load leaves
        // File_Date empty, and the caption begins directly with the four-space separator.
        services_.files->programDate.reset();
        Form1 other;
        other.setFixedScale(1.0);
        other.Form_Load();
        QCOMPARE(File_Date, QString());
        QVERIFY(other.Caption().startsWith(QStringLiteral("    ") + Signature));
        // other's Form_Load ran above, so PubObj is pointed back at the fixture's form.
        PubObj = form_;
    }

    void countChoice_data()
    {
        // Maps an optN index to the count it chooses: 0 gives 10, 2 gives 50, and 5 gives 200.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::newRow(" 10") << 0 << 10;
        QTest::newRow(" 50") << 2 << 50;
        QTest::newRow("200") << 5 << 200;
    }
    void countChoice()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QWidget *option = form_->item(ctl::optN, index).widget();
        // The click lands 6 px from the left, at mid-height, over the radio indicator.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QCOMPARE(int(form_->game().N_Game()), count);
        // Choosing a count shows the start button and clears the idle prompt in lblRem(1).
        QVERIFY(form_->item(ctl::cmdStart).visible());
        QCOMPARE(form_->item(ctl::lblRem, 1).caption(), QString());
    }

    // A click on the count already chosen still counts as a choice: during
    // a game it brings the start button back.
    void clickOnTheChosenCountAgain()
    {
        QWidget *option = form_->item(ctl::optN, 0).widget();
        const QPoint at(6, option->height() / 2);
        QTest::mouseClick(option, Qt::LeftButton, {}, at);
        // Starting the game hides the start button, so bringing it back can be seen.
        form_->cmdStart_Click();
        QVERIFY(!form_->item(ctl::cmdStart).visible());
        // A non-empty marker caption, so that clearing it on the repeat click can be seen.
        form_->item(ctl::lblRem, 1).setCaption(QStringLiteral("x"));
        QTest::mouseClick(option, Qt::LeftButton, {}, at);
        QVERIFY(form_->item(ctl::cmdStart).visible());
        QCOMPARE(form_->item(ctl::lblRem, 1).caption(), QString());
        // The repeated click keeps the chosen count of 10.
        QCOMPARE(int(form_->game().N_Game()), 10);
    }

    void waitScrollBar_data()
    {
        // The bar holds tenths of a second: T_Wait is value / 10. The label drops a leading zero,
        // so 1 reads " .1", and it keeps a leading space.
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("wait");
        QTest::addColumn<QString>("label");
        QTest::newRow("top") << 100 << 10.0f << " 10";
        QTest::newRow("bottom") << 0 << 0.0f << " 0";
        QTest::newRow("one step up") << 1 << 0.1f << " .1";
        QTest::newRow("load value") << 20 << 2.0f << " 2";
    }
    void waitScrollBar()
    {
        QFETCH(int, value);
        QFETCH(float, wait);
        QFETCH(QString, label);
        Control &bar = form_->item(ctl::vscT_Wait);
        // The value is first moved elsewhere, because a scroll bar only reports a change when its
        // value actually differs. Without this step the row for 20 would not run the handler on a
        // form already at 20.
        bar.setValue(value == 20 ? 21 : 20); // make sure the value changes
        bar.setValue(value);
        QCOMPARE(bar.value(), value);
        QCOMPARE(T_Wait, wait);
        QCOMPARE(form_->item(ctl::lblT_Wait, 0).caption(), label);
    }

    // 100 (10 s) at the top, 0 at the bottom: the up arrow and a click
    // above the thumb raise the value by 1 and 5, the down arrow and a
    // click below lower it, and the keys and the wheel agree.
    void scrollBarStepsTheRightWay_data()
    {
        // The rows show a single step of 1, a page step of 5 and one wheel notch of 3: from 50, a
        // page up gives 55 and a wheel up gives 53. The ends clamp at 0 and 100.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("to");
        QTest::newRow("up arrow at the top") << 100 << "up arrow" << 100;
        QTest::newRow("down arrow at the top") << 100 << "down arrow" << 99;
        QTest::newRow("down arrow at the bottom") << 0 << "down arrow" << 0;
        QTest::newRow("up arrow at the bottom") << 0 << "up arrow" << 1;
        QTest::newRow("above the thumb") << 50 << "above thumb" << 55;
        QTest::newRow("below the thumb") << 50 << "below thumb" << 45;
        QTest::newRow("key up") << 50 << "key up" << 51;
        QTest::newRow("key down") << 50 << "key down" << 49;
        QTest::newRow("page up") << 50 << "page up" << 55;
        QTest::newRow("page down") << 50 << "page down" << 45;
        QTest::newRow("wheel up") << 50 << "wheel up" << 53;
        QTest::newRow("wheel down") << 50 << "wheel down" << 47;
    }
    void scrollBarStepsTheRightWay()
    {
        QFETCH(int, from);
        QFETCH(QString, action);
        QFETCH(int, to);
        Control &control = form_->item(ctl::vscT_Wait);
        control.setValue(from);
        auto *bar = qobject_cast<QScrollBar *>(control.widget());
        QVERIFY(bar);
        // The option mirrors the bar's state so that subControlRect finds the arrows, the page
        // areas and the thumb where the style actually draws them.
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.subControls = QStyle::SC_All;
        opt.orientation = Qt::Vertical;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        // The arrow Qt calls SubLine is clicked as the "up arrow", and the rows expect it to raise
        // the value. This holds only while the bar's appearance and controls run the way this
        // option describes.
        opt.upsideDown = bar->invertedAppearance();
        auto clickOn = [&](QStyle::SubControl part) {
            const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
            // An empty rectangle means the style has no such part; the test fails rather than
            // clicking on nothing.
            QVERIFY(!r.isEmpty());
            QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
        };
        auto wheel = [&](int delta) {
            const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
            // The angle delta is (0, delta); 120 is one notch of a standard wheel.
            QWheelEvent e(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &e);
        };
        if (action == "up arrow")
            clickOn(QStyle::SC_ScrollBarSubLine);
        else if (action == "down arrow")
            clickOn(QStyle::SC_ScrollBarAddLine);
        else if (action == "above thumb")
            clickOn(QStyle::SC_ScrollBarSubPage);
        else if (action == "below thumb")
            clickOn(QStyle::SC_ScrollBarAddPage);
        else if (action == "key up")
            QTest::keyClick(bar, Qt::Key_Up);
        else if (action == "key down")
            QTest::keyClick(bar, Qt::Key_Down);
        else if (action == "page up")
            QTest::keyClick(bar, Qt::Key_PageUp);
        else if (action == "page down")
            QTest::keyClick(bar, Qt::Key_PageDown);
        else if (action == "wheel up")
            wheel(120);
        else if (action == "wheel down")
            wheel(-120);
        QCOMPARE(control.value(), to);
        // T_Wait follows the bar: 55 gives 5.5 s.
        QCOMPARE(T_Wait, to / 10.0f);
        // The thumb stands as far from the top as the value is below 100.
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        opt.sliderPosition = bar->sliderPosition();
        const QRect moved = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        // (One step may stay within a pixel.)
        const int slack = std::abs(to - from) >= 3 ? 1 : 0;
        // A higher value puts the thumb nearer the top, so its top edge gets smaller.
        if (to > from)
            QVERIFY(moved.top() <= thumb.top() - slack);
        if (to < from)
            QVERIFY(moved.top() >= thumb.top() + slack);
    }

    // The menu bar looks and answers the same at a given size however the
    // window came to it (here: exactly the design's size, then smaller,
    // then back).
    void menuBarKeepsItsPlaceAfterResizing()
    {
        Form1 game;
        // 1024 x 768 is the design's size, so the scale must come out at exactly 1.0. On failure
        // the message prints the scale and the canvas size.
        game.resize(1024, 768);
        game.show();
        QCoreApplication::processEvents();
        QVERIFY2(game.scale() == 1.0, qPrintable(QString("%1 %2x%3").arg(game.scale()).arg(game.canvas()->width()).arg(game.canvas()->height())));
        QMenuBar *bar = game.menuBar();
        // Item 2 of the form's menu is the print item, as the Print shortcut checked in helpMenu
        // shows.
        QAction *print = game.item(ctl::mnu_Form1, 2).action();
        const QFont font = bar->font();
        const QRect place = bar->actionGeometry(print);
        game.resize(600, 400);
        QCoreApplication::processEvents();
        game.resize(1024, 768);
        QCoreApplication::processEvents();
        QCOMPARE(bar->font(), font);
        // After shrinking and returning to the same size, the bar's font and the item's place must
        // match the first layout exactly.
        QCOMPARE(bar->actionGeometry(print), place);
        PubObj = form_;
    }

    // Every caption of the form's options and buttons fits its control at
    // every scale the window can take.
    void captionsFitAtEveryScale_data()
    {
        // Each language is tried at four scales, named by the window sizes they stand for.
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("factor");
        for (const char *language : {"ja", "en"}) {
            QTest::addRow("%s 800 x 600", language) << QString::fromLatin1(language) << 0.75;
            QTest::addRow("%s 1024 x 768", language) << QString::fromLatin1(language) << 1.0;
            QTest::addRow("%s 1920 x 1080", language) << QString::fromLatin1(language) << 1.47;
            QTest::addRow("%s twice", language) << QString::fromLatin1(language) << 2.0;
        }
    }
    void captionsFitAtEveryScale()
    {
        QFETCH(QString, language);
        QFETCH(double, factor);
        QVERIFY(installInterfaceLanguage(language));
        struct Back {
            // Restores Japanese when the slot ends. This also happens when a failed check returns
            // early.
            ~Back() { installInterfaceLanguage(QStringLiteral("ja")); }
        } back;
        // For another language, a new form is adopted and loaded after the language is installed,
        // so its captions come from that language.
        if (language != QLatin1String("ja")) {
            form_ = &fx_.adopt(std::make_unique<Form1>());
            form_->Form_Load();
        }
        Form1 &form = *form_;
        form.setFixedScale(factor);
        // The captions the buttons take in play, too.
        Control &again = form.item(ctl::cmdStart);
        const QString starting = again.caption();
        QCOMPARE(starting, Form1::tr("ゲーム 開始"));
        // tr of the Japanese source text returns the source itself only under Japanese; under
        // English it must differ.
        QCOMPARE(starting == QStringLiteral("ゲーム 開始"), language == QLatin1String("ja"));
        const Form1Design &design = form1Design();
        int checked = 0;
        // Besides the design's own controls, two button entries carry the captions the buttons
        // take during play. Only these extra entries have their caption set on the control below.
        std::vector<ControlDesign> played = design.beforeStandard;
        played.push_back(designed(ControlKind::Button, ctl::cmdStart).caption(Form1::tr("もう一度")));
        played.push_back(designed(ControlKind::Button, ctl::cmdPause).caption(Form1::tr("中止解除")));
        for (std::size_t i = 0; i < played.size(); ++i) {
            const ControlDesign &d = played[i];
            Control &c = form.item(*d.name, d.index);
            if (i >= design.beforeStandard.size())
                c.setCaption(*d.captionText);
            QWidget *w = c.widget();
            if (d.kind == ControlKind::Frame) {
                // The title stands on the frame's top edge, within it.
                const int text = QFontMetrics(w->font()).horizontalAdvance(c.caption());
                // The frame title needs 8 px beyond its text width to fit on the top edge.
                QVERIFY2(text + 8 <= w->width(), qPrintable(c.caption()));
            }
            if (d.kind == ControlKind::Option) {
                // The caption starts after the indicator and must end
                // inside the control.
                QStyleOptionButton opt;
                opt.initFrom(w);
                opt.text = c.caption();
                // The contents rectangle starts after the radio indicator, so adding the text
                // width to its left edge gives where the caption ends.
                const QRect text = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w);
                const int end = text.left() + QFontMetrics(w->font()).horizontalAdvance(c.caption());
                QVERIFY2(end <= w->width(), qPrintable(QStringLiteral("%1(%2): caption ends at %3 px of %4")
                                                           .arg(*d.name).arg(d.index).arg(end).arg(w->width())));
                ++checked;
            } else if (d.kind == ControlKind::Button) {
                const int text = QFontMetrics(w->font()).horizontalAdvance(c.caption());
                // A button's caption needs 4 px of room beyond its text width.
                QVERIFY2(text + 4 <= w->width(), qPrintable(*d.name));
                ++checked;
            }
        }
        // The count guards against the loop silently checking fewer controls than expected. The
        // six count options alone give 6 of the required 40.
        QVERIFY(checked >= 6 + 30 + 4);
    }

    // The form's own items keep their places; the help menu comes after
    // them, F1 opens how to play, and About names the version and the
    // licences.
    void helpMenu()
    {
        const QList<QAction *> bar = form_->menuBar()->actions();
        // The five items of the form's own menu come first and the help menu sits sixth.
        QCOMPARE(bar.size(), 6);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(bar[i], form_->item(ctl::mnu_Form1, i).action());
        QCOMPARE(bar[5]->menu(), form_->helpMenu());
        QCOMPARE(bar[5]->text(), QStringLiteral("ヘルプ"));
        QCOMPARE(form_->item(ctl::mnu_Form1, 2).action()->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(form_->item(ctl::mnu_Form1, 3).action()->shortcut(), QKeySequence(QKeySequence::Quit));

        // Shortcuts answer in the active window.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        QVERIFY(!form_->howToPlayWindow());
        // F1 sent to txtEsc opens the how-to-play window, which did not exist before.
        QTest::keyClick(form_->item(ctl::txtEsc).widget(), Qt::Key_F1);
        QVERIFY(form_->howToPlayWindow());
        QVERIFY(HowToPlayWindow::text().contains(QStringLiteral("Enter")));
        form_->howToPlayWindow()->close();
        // Ctrl+M switches the colour marks, once a press.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        // Each Ctrl+M press flips the colour marks: on after the first press, off after the
        // second.
        QTest::keyClick(form_->item(ctl::txtEsc).widget(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(form_->colourMarks());
        QTest::keyClick(form_->item(ctl::txtEsc).widget(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!form_->colourMarks());

        const QList<QAction *> items = form_->helpMenu()->actions();
        QVERIFY(!form_->aboutWindow());
        // The last help item opens the About window.
        items.last()->trigger();
        QVERIFY(form_->aboutWindow());
        const QString about = AboutWindow::text();
        QVERIFY(about.contains(QCoreApplication::applicationVersion()));
        for (const char *word : {"MIT", "Qt", "LGPL", "IPA"})
            QVERIFY2(about.contains(QLatin1String(word)), word);
    }

    // Tab runs through the counts, then the buttons shown; a ring shows
    // where the focus is while the keyboard is in use, and none once the
    // mouse is used again.
    void tabOrderAndTheFocusRing()
    {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        // Focus set from code shows no ring. The ring appears only once the keyboard moves the
        // focus.
        form_->item(ctl::txtEsc).SetFocus();
        QVERIFY(!form_->focusRing()->around());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->item(ctl::optN, 0).widget());
        QCOMPARE(form_->focusRing()->around(), form_->item(ctl::optN, 0).widget());
        QVERIFY(form_->focusRing()->geometry().contains(form_->item(ctl::optN, 0).widget()->geometry()));
        // Space chooses the focused count of 10, which shows the start button in the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // chooses 10: the start button shows
        QVERIFY(form_->item(ctl::cmdStart).visible());
        QWidget *start = form_->item(ctl::cmdStart).widget();
        // At most eight Tab presses, so a start button that is never reached fails the check below
        // rather than looping forever.
        for (int i = 0; i < 8 && QApplication::focusWidget() != start; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(form_->focusRing()->around(), start);
        // Enter starts the game, which takes the focus to its holder: no ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form_->game().phase(), Game::Phase::Playing);
        QCoreApplication::processEvents();
        QVERIFY(!form_->focusRing()->around());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(form_->focusRing()->around());
        // A mouse click ends keyboard use, and the ring goes away.
        QTest::mouseClick(form_->item(ctl::optN, 1).widget(), Qt::LeftButton);
        QVERIFY(!form_->focusRing()->around());
    }

    void endButtonEndsTheProgram()
    {
        // The fake end service throws EndCalled instead of ending the process, and it records the
        // call count and the status.
        QVERIFY_THROWS_EXCEPTION(EndCalled, form_->cmdEnd_Click());
        QCOMPARE(services_.end->calls, 1);
        QCOMPARE(services_.end->status, kEndedStatus);
    }

    void japaneseTextHasRealGlyphs()
    {
        const QFont font = form_->item(ctl::lblRem, 1).widget()->font();
        const QRawFont raw = QRawFont::fromFont(font);
        // The font must really cover these characters; on failure the family name is printed.
        QVERIFY(raw.isValid());
        for (char32_t c : {U'個', U'数', U'ｸ', U'○'})
            QVERIFY2(raw.supportsCharacter(c), qPrintable(raw.familyName()));
        // Two different characters must not render alike (missing glyphs
        // would all be the same box).
        auto render = [](const QFont &f, const QString &text) {
            // Renders the text in black, centred, on a white 40 x 40 image, so that images of
            // different characters can be compared.
            QImage img(40, 40, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, text);
            return img;
        };
        const QImage a = render(font, QStringLiteral("個"));
        const QImage b = render(font, QStringLiteral("数"));
        QVERIFY(a != b);
        // The rendering must also differ from a blank image, so the glyph cannot be empty.
        QVERIFY(a != render(font, QString()));
        // The whole form must grab to a non-null image.
        QVERIFY(form_->grab().toImage() != QImage());
    }

private:
    // Filled by setUp from the fixture's fakes.
    TestServices services_{};
    Form1 *form_ = nullptr;
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestForm1)
#include "test_form1.moc"
