// SPDX-License-Identifier: MIT
// Waiting and the pause: events handled inside a wait, the pause holding
// it, the pause button's look, the resting screen and the notices.
#include "draw/text.h"
#include "framework/control_names.h"
#include "fakes.h"
#include "form_test.h"
#include "forms/form1.h"
#include "platform/app_setup.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "framework/wait.h"

#include <QPushButton>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace kirofen;
using namespace kirofen::testing;

class TestWait : public FormTest {
    Q_OBJECT
protected:
    // Each test works on the fixture's plain form and keeps its fake services at hand.
    void setUp() override
    {
        form_ = &fx_.plainForm();
        services_ = fx_.fakes;
    }

private slots:
    void nothingToWaitHandlesNoEvents_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("negative") << -1.0f;
    }
    // A wait of zero or less returns without handling events: the queued call posted before it is
    // still pending afterwards and runs only under processEvents.
    void nothingToWaitHandlesNoEvents()
    {
        QFETCH(float, seconds);
        // The fake clock moves only when advanced, so tests that need real time to pass switch to
        // the real clock.
        useRealClock();
        bool handled = false;
        // A queued connection posts the lambda to the form's event queue instead of calling it at
        // once.
        QMetaObject::invokeMethod(form_, [&handled] { handled = true; }, Qt::QueuedConnection);
        Wait_Sec(seconds);
        QVERIFY(!handled);
        QCoreApplication::processEvents();
        QVERIFY(handled);
    }

    // A click posted during the wait is handled inside it, and the wait
    // lasts at least its time.
    void clickHandledInsideWait()
    {
        useRealClock();
        Control &button = form_->add(ControlKind::Button, QStringLiteral("cmdTest"));
        button.setGeometry(10, 10, 20, 8);
        int clicks = 0;
        connect(&button, &Control::clicked, form_, [&clicks] { ++clicks; });
        QWidget *widget = button.widget();
        const QPointF centre = QRectF(widget->rect()).center();
        // Fires 10 ms into the 50 ms wait, so the press and release are posted while Wait_Sec runs
        // and can only be dispatched by the wait's own event handling; the release carries no held
        // button.
        QTimer::singleShot(10, form_, [widget, centre] {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    widget, new QMouseEvent(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                            Qt::NoModifier));
        });
        // The monotonic reading does not jump with the time of day, so the difference is the true
        // length of the wait.
        const double start = clockService().monotonicSeconds();
        Wait_Sec(0.05f);
        QVERIFY(clockService().monotonicSeconds() - start >= 0.05);
        QCOMPARE(clicks, 1);
    }

    // A handler that waits itself ends its wait before the outer one ends.
    void nestedWaitEndsFirst()
    {
        useRealClock();
        bool innerDone = false;
        // Fires inside the outer 0.02 s wait and starts a 0.08 s wait of its own; the outer call
        // cannot return before this handler returns, so innerDone is set although the outer time
        // is shorter.
        QTimer::singleShot(0, form_, [&innerDone] {
            Wait_Sec(0.08f);
            innerDone = true;
        });
        Wait_Sec(0.02f);
        QVERIFY(innerDone);
    }

    // Columns: the wait's time, whether the pause is already on at the call and after how many ms
    // a timer turns it off. Row two waits 50 ms despite zero seconds, unlike
    // nothingToWaitHandlesNoEvents.
    void pauseHoldsWait_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<bool>("pausedAtCall");
        QTest::addColumn<int>("offAfterMs");
        QTest::newRow("time passes during the pause") << 0.02f << false << 150;
        QTest::newRow("no time, paused at the call") << 0.0f << true << 50;
        QTest::newRow("pause ends before the time") << 0.2f << false << 20;
    }
    // Whatever the timing, the wait comes back only with the pause off and
    // its time passed.
    void pauseHoldsWait()
    {
        QFETCH(float, seconds);
        QFETCH(bool, pausedAtCall);
        QFETCH(int, offAfterMs);
        useRealClock();
        // Otherwise the toggle is queued, so the pause comes on from inside the wait.
        if (pausedAtCall)
            Pause_Toggle();
        else
            QTimer::singleShot(0, form_, [] { Pause_Toggle(); });
        bool off = false;
        QTimer::singleShot(offAfterMs, form_, [&off] {
            // Checks that nothing else has turned the pause off before this timer does.
            QCOMPARE(Pause_Flag, std::int16_t(1));
            Pause_Toggle();
            off = true;
        });
        const double start = clockService().monotonicSeconds();
        Wait_Sec(seconds);
        QVERIFY(off);
        QCOMPARE(Pause_Flag, std::int16_t(0));
        QVERIFY(clockService().monotonicSeconds() - start >= seconds);
    }

    // On the fake clock: pause on after 1 s of a 2 s wait, off after 5 s;
    // the wait ends as the pause goes off, five seconds after its start.
    void pauseOffAfterTimeEndsWait()
    {
        FakeClock &clock = *services_.clock;
        const double start = clock.monotonic;
        // Trace: this handler moves the clock 1 s (half of the 2 s wait) and pauses; the second,
        // 20 real ms later, adds 4 s and resumes; 5 s have passed, more than 2, so the wait ends
        // at once with 5.0 elapsed.
        QTimer::singleShot(0, form_, [&clock] {
            clock.advance(1);
            Pause_Toggle();
        });
        QTimer::singleShot(20, form_, [&clock] {
            clock.advance(4);
            Pause_Toggle();
        });
        Wait_Sec(2);
        QCOMPARE(clock.monotonic - start, 5.0);
        QCOMPARE(Pause_Flag, std::int16_t(0));
    }

    // The time of day starts again at midnight; the wait must not notice.
    void waitOverMidnight()
    {
        FakeClock &clock = *services_.clock;
        // 50 ms before midnight; the queued 0.2 s advance carries the clock into the next day.
        // Measured by time of day, 23:59:59.950 to 00:00:00.150 would seem about −86399.8 s and
        // the 0.1 s wait would never end.
        clock.current = QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59, 950));
        QTimer::singleShot(0, form_, [&clock] { clock.advance(0.2); });
        Wait_Sec(0.1f);
        // Confirms the advance really did cross midnight.
        QCOMPARE(clock.current.date(), QDate(2026, 1, 3));
    }

    void pauseToggleTwice()
    {
        // Pause_Toggle finds both controls by name on the current form and updates them along with
        // the flag.
        Control &button = form_->add(ControlKind::Button, ctl::cmdPause);
        Control &notice = form_->add(ControlKind::Label, ctl::lblPause);
        Pause_Toggle();
        QCOMPARE(Pause_Flag, std::int16_t(1));
        QCOMPARE(button.caption(), QStringLiteral("中止解除"));
        QCOMPARE(button.backColor(), ColorValue(0xFFFFC0));
        QVERIFY(!notice.visible());
        Pause_Toggle();
        QCOMPARE(Pause_Flag, std::int16_t(0));
        QCOMPARE(button.caption(), QStringLiteral("中止"));
        QCOMPARE(button.backColor(), ColorValue(0xC0FFC0));
        QVERIFY(notice.visible());
    }

    // With neither cmdPause nor lblPause present the flag still flips and no message is shown.
    void pauseToggleWithoutControls()
    {
        Pause_Toggle();
        QCOMPARE(Pause_Flag, std::int16_t(1));
        Pause_Toggle();
        QCOMPARE(Pause_Flag, std::int16_t(0));
        QVERIFY(services_.messages->shown.isEmpty());
    }

    // The game form's pause button switches the pause.
    void form1PauseButton()
    {
        Form1 game;
        game.setFixedScale(1.0);
        // The game form becomes the current form so Pause_Toggle acts on its button; form_ is put
        // back at the end because game is destroyed on return.
        PubObj = &game;
        game.show();
        Control &button = game.item(ctl::cmdPause);
        button.setVisible(true);
        QTest::mouseClick(button.widget(), Qt::LeftButton);
        QCOMPARE(Pause_Flag, std::int16_t(1));
        QCOMPARE(button.caption(), QStringLiteral("中止解除"));
        QTest::mouseClick(button.widget(), Qt::LeftButton);
        QCOMPARE(Pause_Flag, std::int16_t(0));
        PubObj = form_;
    }

    // Sets up each thing Reset_Screen undoes: ten lblSousa captions, a yellow pause button,
    // lblUse, a chosen optCut(50) and one line on the surface.
    void resetScreen()
    {
        for (int i = 0; i <= 9; ++i)
            form_->add(ControlKind::Label, ctl::lblSousa, i).setCaption(QStringLiteral("g"));
        Control &pause = form_->add(ControlKind::Button, ctl::cmdPause);
        pause.setBackColor(0xFFFFC0);
        Control &use = form_->add(ControlKind::Label, ctl::lblUse);
        Control &option = form_->add(ControlKind::Option, ctl::optCut, 50);
        option.setValue(1);
        form_->surface().Line(10, 10, 50, 50);

        Reset_Screen();
        QVERIFY(form_->surface().ops().empty());
        QCOMPARE(pause.caption(), QStringLiteral("Puase"));
        QCOMPARE(pause.backColor(), ColorValue(0xC0FFC0));
        QVERIFY(!pause.visible());
        // Only lblSousa(0) keeps its caption; captions 1 to 9 are cleared.
        QCOMPARE(form_->item(ctl::lblSousa, 0).caption(), QStringLiteral("g"));
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(form_->item(ctl::lblSousa, i).caption(), QString());
        QVERIFY(!use.visible());
        QVERIFY(!option.visible());
        QCOMPARE(option.value(), 0);
        QVERIFY(services_.messages->shown.isEmpty());
    }

    void calcPauseNotice()
    {
        for (int i = 0; i <= 9; ++i)
            form_->add(ControlKind::Label, ctl::lblSousa, i);
        // Of lblSousa 0 to 9 only the second is shown, carrying the calculating notice.
        Show_Calc_Pause();
        for (int i = 0; i <= 9; ++i)
            QCOMPARE(form_->item(ctl::lblSousa, i).visible(), i == 1);
        QCOMPARE(form_->item(ctl::lblSousa, 1).caption(),
                 QStringLiteral("計算中 (所定時間 ﾎﾟｳｽﾞ)"));
    }

    void wait1000_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<double>("expectedX");
        QTest::addColumn<double>("expectedBaseline");
        // Zero for both x and y selects the default place, 170 and 15; otherwise the given place
        // is used as it stands.
        QTest::newRow("default place") << 0.0f << 0.0f << 170.0 << 15.0;
        QTest::newRow("given place") << 40.0f << 60.0f << 40.0 << 60.0;
    }
    // Marker in bold red 12 pt, then 1000 s of the fake clock, which tells
    // the wait that it jumped.
    void wait1000()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(double, expectedX);
        QFETCH(double, expectedBaseline);
        FakeClock &clock = *services_.clock;
        const double start = clock.monotonic;
        // Runs once the wait's loop is going; advancing the fake clock alone does not rouse a
        // waiting loop, so Wake_Waits makes it look at the clock again.
        QTimer::singleShot(0, form_, [&clock] {
            clock.advance(1000);
            Wake_Waits();
        });
        Wait_1000(x, y);
        // Exactly 1000 s: the wait used no fake time beyond its own.
        QCOMPARE(clock.monotonic - start, 1000.0);
        const auto &ops = form_->surface().ops();
        QCOMPARE(int(ops.size()), 1);
        const SurfaceOp &op = ops.front();
        QCOMPARE(op.kind, SurfaceOp::Text);
        QCOMPARE(op.text, QStringLiteral("Wait 1000"));
        QVERIFY(op.bold);
        QCOMPARE(op.fontSize, 12.0);
        QCOMPARE(op.x1, expectedX);
        // The operation records the text's top, so adding the 12 pt text height gives the
        // reference line that is compared.
        QVERIFY(qAbs(op.y1 + Moji_H(12) - expectedBaseline) < 1e-4);
        QCOMPARE(op.color, QColor(255, 0, 0));
    }

    // Once the application has been told to quit, no event loop runs any
    // more; a wait held by the pause must then give up instead of spinning.
    // (Last: the quit request stays for the rest of this program.)
    void heldWaitGivesUpAfterQuit()
    {
        std::atomic<bool> done{false};
        // Polls every 50 ms, up to about 10 s; if the wait is still running then, the main thread
        // is stuck and cannot fail the test, so _Exit ends the process at once without cleanup.
        std::thread watchdog([&done] {
            for (int i = 0; i < 200 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!done) {
                std::fprintf(stderr, "Wait_Sec spins after a quit request\n");
                std::_Exit(1);
            }
        });
        // Asks the application's event loop to quit; QtTest runs slots in declaration order, which
        // keeps this test last.
        QCoreApplication::exit(0); // what quitting the running application does
        // The flag is set directly, bypassing Pause_Toggle, so nothing but the quit request can
        // release the wait.
        Pause_Flag = 1;
        Wait_Sec(1);
        done = true;
        watchdog.join();
        // The flag is still 1: the wait gave up without turning the pause off.
        QCOMPARE(Pause_Flag, std::int16_t(1));
    }

private:
    // Installs no clock in place of the fake one so the real clock is used.
    void useRealClock() { installClock(nullptr); }

    // The fake services, whose clock and shown messages the tests drive and read.
    TestServices services_{};
    Form *form_ = nullptr;
};

// Supplies main, which creates the application and runs each private slot in order.
QTEST_MAIN(TestWait)
#include "test_wait.moc"
