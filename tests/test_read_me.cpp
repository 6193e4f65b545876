// SPDX-License-Identifier: MIT
// Form1's menus and the Read Me window: its load, its text, its own menu,
// and the game going on behind it.
#include "fakes.h"
#include "framework/control_names.h"
#include "forms/form1_design.h"
#include "form_test.h"
#include "draw/text.h"
#include "forms/form1.h"
#include "forms/form_read_me.h"
#include "platform/app_setup.h"
#include "platform/current_form.h"
#include "framework/wait.h"
#include "framework/an_mode.h"
#include "forms/game_state.h"
#include "framework/program_info.h"

#include <QAction>
#include <QtTest>

using namespace kirofen;
using namespace kirofen::testing;

// Tests drive both windows through their menu actions and then read back control state, the
// surfaces' recorded drawing operations and the fake services; PubObj is compared to see which
// form is current.
class TestReadMe : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        // Each test works on the fixture's Form1 and keeps its fakes so that the end, printer and
        // clock fakes can be reached.
        form_ = &fx_.form1();
        services_ = fx_.fakes;
    }

private slots:
    // The AN switch and the Read Me first hide guide labels 5-9 of the
    // current form, and only those (printing hides them all).
    void menuHidesGuideLabelsFirst_data()
    {
        QTest::addColumn<int>("index");
        // Index 0 of Form1's menu is the AN switch and index 1 the Read Me; both rows run the same
        // check.
        QTest::newRow("AN switch") << 0;
        QTest::newRow("Read Me") << 1;
    }
    void menuHidesGuideLabelsFirst()
    {
        QFETCH(int, index);
        // All ten labels are shown first, so that afterwards indexes 0-4 are still visible and
        // only 5-9 have been hidden.
        for (int i = 0; i <= 9; ++i)
            form_->item(ctl::lblSousa, i).setVisible(true);
        form1Menu(index);
        for (int i = 0; i <= 9; ++i)
            QCOMPARE(form_->item(ctl::lblSousa, i).visible(), i < 5);
    }

    void form1MenuEndsTheProgram()
    {
        // Index 3 ends the program. The end call comes through as an EndCalled exception, and the
        // fake records one call with kEndedStatus.
        QVERIFY_THROWS_EXCEPTION(EndCalled, form_->mnu_Form1_Click(3));
        QCOMPARE(services_.end->calls, 1);
        QCOMPARE(services_.end->status, kEndedStatus);
    }

    void openingLoadsTheWindow()
    {
        // AN mode is switched on first to show that opening the Read Me turns it off again:
        // AN_Mode is false and the Read Me's own dot label is hidden.
        form1Menu(0); // AN mode on
        form1Menu(1);
        Form_Read_Me *readMe = form_->readMe();
        QVERIFY(readMe);
        // Opening the Read Me makes it the current form.
        QCOMPARE(PubObj, readMe);
        QVERIFY(readMe->isVisible());
        QVERIFY(!AN_Mode);
        QVERIFY(!readMe->item(ctl::lblAN).visible());
        // Form1's controls of the mode are left as they were.
        QVERIFY(form_->item(ctl::lblAN).visible());
        QVERIFY(form_->item(ctl::cmdChange).visible());
        // The caption is a fixed prefix, then the Signature, then the program name; the next check
        // looks at the tail on its own.
        QCOMPARE(readMe->Caption(), QStringLiteral("05/06/26  ") + Signature +
                                        QStringLiteral("     Kirofen     Read_Me"));
        QVERIFY(readMe->Caption().endsWith(QStringLiteral("Kirofen     Read_Me")));
        // Grid_Left is the left edge of the text grid, and the anchor row of textGrid expects the
        // same 206.
        QCOMPARE(Grid_Left, 206.0f);
        // About 268.8 x 188.9 mm.
        QCOMPARE(readMe->width(), 1016);
        QCOMPARE(readMe->height(), 714);
        Control &size = readMe->item(ctl::lblGamenSize);
        QCOMPARE(size.caption(), QStringLiteral("画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。"));
        QVERIFY(size.visible());
        QCOMPARE(size.foreColor(), 0x00C000u);
        // Positions are doubles in millimetres, so they are compared within 1e-4 rather than
        // exactly.
        QVERIFY(qAbs(size.left() - 125.9) < 1e-4 && qAbs(size.top() - 1.1) < 1e-4);
        QCOMPARE(readMe->item(ctl::lblSetFocus).caption(), QStringLiteral("txtEsc-->"));
        QVERIFY(!readMe->item(ctl::lblSetFocus).visible());
        // The Read Me has its own guide labels 0-9, and all of them are hidden on load.
        for (int i = 0; i <= 9; ++i)
            QVERIFY(!readMe->item(ctl::lblSousa, i).visible());
        // Controls of Form1's game are never created on the Read Me; each name is checked both as
        // a single control and as index 0 of an array.
        for (const char *absent : {"cmdPause", "lblRes", "lblRem", "fraRef", "Timer1"})
            QVERIFY2(!readMe->has(absent) && !readMe->has(absent, 0), absent);
    }

    void menuCaptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        // Index 0 is the menu bar entry; 1 is back, 2 is print and 3 is end, the same indexes that
        // readMeMenu uses below.
        QTest::newRow("0") << 0 << "(ﾒﾆｭ-ﾊﾞｰ)";
        QTest::newRow("1") << 1 << "        <--- 戻る";
        QTest::newRow("2") << 2 << "     印刷";
        QTest::newRow("3") << 3 << "     終了";
    }
    void menuCaptions()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        form1Menu(1);
        QCOMPARE(form_->readMe()->item(ctl::mnu_Form_Read_Me, index).caption(), caption);
    }

    void textGrid_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        // Cell 0 is the anchor. Cells 1-30 fill the first column, 4.233 apart plus 2. Every
        // further 30 cells move 10 to the right. For example, cell 31 starts the second column at
        // 216, and cell 150 is row 30 of the fifth column, at 246 and 44.45 + 4.233*30 + 2.
        QTest::newRow("anchor") << 0 << 206.0 << 44.45;
        QTest::newRow("1") << 1 << 206.0 << 44.45 + 4.233 + 2;
        QTest::newRow("31") << 31 << 216.0 << 44.45 + 4.233 + 2;
        QTest::newRow("61") << 61 << 226.0 << 44.45 + 4.233 + 2;
        QTest::newRow("91") << 91 << 236.0 << 44.45 + 4.233 + 2;
        QTest::newRow("150") << 150 << 246.0 << 44.45 + 4.233 * 30 + 2;
    }
    void textGrid()
    {
        QFETCH(int, index);
        QFETCH(double, left);
        QFETCH(double, top);
        form1Menu(1);
        Control &cell = form_->readMe()->item(ctl::lblOOF, index);
        QVERIFY(qAbs(cell.left() - left) < 1e-4);
        QVERIFY(qAbs(cell.top() - top) < 1e-4);
        QVERIFY(cell.visible());
        // Cells are transparent and have no caption; readMeText finds the words among the
        // surface's drawing operations instead.
        QCOMPARE(cell.backStyle(), 0);
        QCOMPARE(cell.caption(), QString());
    }

    void readMeText()
    {
        form1Menu(1);
        // textOps keeps only non-empty text operations, so the count of 7 is the number of strings
        // actually drawn; index 2 is not checked.
        const QList<SurfaceOp> texts = textOps();
        QCOMPARE(texts.size(), 7);
        const SurfaceOp &title = texts.at(0);
        QCOMPARE(title.text, QStringLiteral("脳 の 活性化 の プログラムです。"));
        QCOMPARE(title.color, QColor(Qt::red));
        QVERIFY(title.underline);
        QCOMPARE(title.fontSize, 11.0);
        QCOMPARE(title.x1, 10.0);
        QCOMPARE(texts.at(1).text, QStringLiteral("前頭前野を鍛えるソフトです。"));
        QCOMPARE(texts.at(3).text, QStringLiteral("改良点やトラブルが出た時は下記にご連絡下さい。"));
        QCOMPARE(texts.at(3).color, QColor(Qt::blue));
        QCOMPARE(texts.at(3).fontSize, 9.0);
        const SurfaceOp &contact = texts.at(4);
        QCOMPARE(contact.text, QStringLiteral("連絡先"));
        QVERIFY(contact.bold);
        QCOMPARE(contact.color, QColor(Qt::red));
        // The first contact line stands right of "連絡先", about on its line;
        // the second below it.
        const SurfaceOp &line1 = texts.at(5), &line2 = texts.at(6);
        // The first contact line starts at x 30 within half a unit of the height of 連絡先, and the
        // second lies more than 3 below it.
        QCOMPARE(line1.x1, 30.0);
        QVERIFY(qAbs(line1.y1 - contact.y1) < 0.5);
        QVERIFY(line2.y1 > line1.y1 + 3);
        QCOMPARE(line1.color, QColor(Qt::black));
        QVERIFY(!line1.text.isEmpty() && !line2.text.isEmpty());
        // Nothing of the text reaches Form1.
        QVERIFY(form_->surface().ops().empty());
    }

    void openingTwiceDrawsOnceOnAClearedForm()
    {
        form1Menu(1);
        const QList<SurfaceOp> first = textOps();
        // Stray text is drawn between the two openings. The second opening must give the same
        // texts at the same heights, so the form is cleared and drawn only once.
        Moji(0, 50, 50, 10, QStringLiteral("left over"));
        form1Menu(1);
        const QList<SurfaceOp> second = textOps();
        QCOMPARE(second.size(), first.size());
        for (int i = 0; i < first.size(); ++i) {
            QCOMPARE(second.at(i).text, first.at(i).text);
            QCOMPARE(second.at(i).y1, first.at(i).y1);
        }
    }

    void anSwitchOfTheReadMe()
    {
        form1Menu(0);
        form1Menu(1);
        Form_Read_Me *readMe = form_->readMe();
        // Read Me menu index 0 toggles AN mode and the Read Me's dot label, while Form1's lblAN
        // and cmdChange stay as they were.
        readMeMenu(0);
        QVERIFY(AN_Mode);
        QVERIFY(readMe->item(ctl::lblAN).visible());
        readMeMenu(0);
        QVERIFY(!AN_Mode);
        QVERIFY(!readMe->item(ctl::lblAN).visible());
        // Form1 still shows the dot and "変更" of the mode it last switched on.
        QVERIFY(form_->item(ctl::lblAN).visible());
        QVERIFY(form_->item(ctl::cmdChange).visible());
        // Its next switch turns the mode on again.
        PubObj = form_;
        form1Menu(0);
        QVERIFY(AN_Mode);
    }

    // The Read Me is sent back during a preview of the game's window: the
    // hidden Read Me must not become current again afterwards, or the
    // pause button would stop answering.
    void backDuringThePreviewLeavesTheGameCurrent()
    {
        form1Menu(1);
        Form_Read_Me *readMe = form_->readMe();
        QCOMPARE(PubObj, readMe);
        readMeMenu(0); // AN mode: printing is a five-second preview
        // form1Menu(2) blocks in the preview's wait. This zero-delay timer fires inside that wait:
        // it sends the Read Me back, moves the fake clock five seconds on and wakes the waits so
        // the preview returns.
        QTimer::singleShot(0, this, [&] {
            readMeMenu(1); // <--- 戻る
            services_.clock->advance(5);
            Wake_Waits();
        });
        form1Menu(2);
        QVERIFY(!readMe->isVisible());
        QCOMPARE(PubObj, form_);
        // After the preview Form1 is current, so its pause button sets Pause_Flag to 1 and changes
        // its caption to 中止解除.
        form_->cmdPause_Click();
        QCOMPARE(Pause_Flag, std::int16_t(1));
        QCOMPARE(form_->item(ctl::cmdPause).caption(), QStringLiteral("中止解除"));
    }

    // The Read Me draws at the game window's factor (exactly 1 where the
    // game fills a 1024 x 768 screen), its window sized to match.
    void readMeFollowsTheGameScale_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("design size") << 1.0;
        QTest::newRow("larger screen") << 1.5;
    }
    void readMeFollowsTheGameScale()
    {
        QFETCH(double, factor);
        // setFixedScale fixes the game window's factor, and the Read Me copies it to its scale,
        // its width and its surface.
        form_->setFixedScale(factor);
        form1Menu(1);
        Form_Read_Me *readMe = form_->readMe();
        QCOMPARE(readMe->scale(), factor);
        QCOMPARE(readMe->width(), qRound(268.8 * kPxPerMm * factor));
        QCOMPARE(readMe->surface().scale(), factor);
    }

    void backReturnsToForm1AndReopeningLoadsAgain()
    {
        form1Menu(1);
        Form_Read_Me *readMe = form_->readMe();
        // Printing hides lblGamenSize; AN mode is then switched on so that reopening can be seen
        // to turn it off.
        readMeMenu(2);
        QVERIFY(!readMe->item(ctl::lblGamenSize).visible());
        readMeMenu(0);
        QVERIFY(AN_Mode);

        // Back makes Form1 current, makes readMe() null and hides the old window, which the test
        // still reads through the pointer it kept.
        readMeMenu(1);
        QCOMPARE(PubObj, form_);
        QVERIFY(!form_->readMe());
        QVERIFY(!readMe->isVisible());
        QVERIFY(form_->isVisible());

        // Reopening creates a fresh Read Me, with the size label visible again and AN mode off.
        form1Menu(1);
        QVERIFY(form_->readMe());
        QCOMPARE(PubObj, form_->readMe());
        QVERIFY(form_->readMe()->item(ctl::lblGamenSize).visible());
        QVERIFY(!AN_Mode);
        QVERIFY(!form_->readMe()->item(ctl::lblAN).visible());
    }

    void closingTheWindowGoesBackToo()
    {
        form1Menu(1);
        // Closing the window has the same effect as the back item.
        form_->readMe()->close();
        QCOMPARE(PubObj, form_);
        QVERIFY(!form_->readMe());
    }

    void printFromReadMe()
    {
        form1Menu(1);
        readMeMenu(2);
        // One page is printed, and the first job's name contains Form_Read_Me.
        QCOMPARE(services_.printer->pages.size(), 1);
        QVERIFY(services_.printer->jobs.at(0).contains(QStringLiteral("Form_Read_Me")));
        Form_Read_Me *readMe = form_->readMe();
        QVERIFY(!readMe->item(ctl::lblGamenSize).visible());
        QVERIFY(readMe->item(ctl::Line0).visible());
        // A second opening without going back keeps the label hidden.
        form1Menu(1);
        // The same Read Me is still open, so the second opening does not show the label again.
        QVERIFY(!readMe->item(ctl::lblGamenSize).visible());
    }

    void endFromReadMe()
    {
        form1Menu(1);
        // Index 3 of the Read Me's menu reaches the same end service as Form1's menu.
        QVERIFY_THROWS_EXCEPTION(EndCalled, form_->readMe()->mnu_Form_Read_Me_Click(3));
        QCOMPARE(services_.end->calls, 1);
        QCOMPARE(services_.end->status, kEndedStatus);
    }

    // Form1's timer hides the bottom guide labels of the Read Me while it
    // is current, not Form1's.
    void timerTickActsOnTheReadMe()
    {
        form1Menu(1);
        Form_Read_Me *readMe = form_->readMe();
        for (int i = 0; i <= 9; ++i) {
            readMe->item(ctl::lblSousa, i).setVisible(true);
            form_->item(ctl::lblSousa, i).setVisible(true);
        }
        // Emitting timerFired runs Form1's tick directly. With the Read Me current, only its
        // labels 7-9 are hidden, and all ten of Form1's stay visible.
        emit form_->item(ctl::Timer1).timerFired();
        for (int i = 0; i <= 9; ++i) {
            QCOMPARE(readMe->item(ctl::lblSousa, i).visible(), i < 7);
            QVERIFY(form_->item(ctl::lblSousa, i).visible());
        }
    }

    void gameKeepsDrawingOnForm1()
    {
        form_->item(ctl::optN, 0).setValue(1);
        form_->cmdStart_Click();
        form1Menu(1);
        Form_Read_Me *readMe = form_->readMe();
        const long long readMeDrawn = readMe->surface().drawnCount();
        const long long form1Drawn = form_->surface().drawnCount();
        const std::int16_t deals = Deal_Count;

        // Two seconds on the fake clock let the dealer's poll deal exactly once more.
        services_.clock->advance(2);
        form_->game().dealer().poll();
        QCOMPARE(Deal_Count, std::int16_t(deals + 1));
        // A click on the matching target begins a new turn on Form1 as well.
        int match = 1;
        // Finds the first area from 1 whose target index equals target 0, which is the matching
        // area.
        while (form_->game().Target_Idx()[match] != form_->game().Target_Idx()[0])
            ++match;
        form_->lblA_Click(match);
        QCOMPARE(form_->game().OK_Count(), std::int16_t(1));

        // The game's drawing lands only on Form1's surface, and the Read Me stays current
        // throughout.
        QVERIFY(form_->surface().drawnCount() > form1Drawn);
        QCOMPARE(readMe->surface().drawnCount(), readMeDrawn);
        QCOMPARE(PubObj, readMe);
        QCOMPARE(form_->item(ctl::lblTime).caption(), QStringLiteral(" 6 (秒)"));
    }

private:
    // Triggers the QAction behind the menu item, just as a user's choice would.
    void form1Menu(int index) { form_->item(ctl::mnu_Form1, index).action()->trigger(); }
    void readMeMenu(int index)
    {
        // This only works while a Read Me exists, because readMe() is null after back.
        form_->readMe()->item(ctl::mnu_Form_Read_Me, index).action()->trigger();
    }
    QList<SurfaceOp> textOps() const
    {
        QList<SurfaceOp> texts;
        // Keeps the text operations in drawing order, so the indexes in readMeText follow the
        // order in which the strings were drawn.
        for (const SurfaceOp &op : form_->readMe()->surface().ops())
            if (op.kind == SurfaceOp::Text && !op.text.isEmpty())
                texts.append(op);
        return texts;
    }

    TestServices services_{};
    Form1 *form_ = nullptr;
};

// QTEST_MAIN runs every private slot as a test, and each _data slot supplies the rows for the slot
// of the same name.
QTEST_MAIN(TestReadMe)
#include "test_read_me.moc"
