// SPDX-License-Identifier: MIT
#include "framework/wait.h"
#include "framework/control_names.h"

#include "draw/text.h"
#include "platform/form.h"
#include "platform/current_form.h"
#include "platform/services.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kirofen {

namespace {

// A held wait also looks at the pause this often, in case Pause_Flag was
// cleared by code that did not call Wake_Waits.
constexpr int kPausePollMs = 100;
// What QEventLoop::exec returns when it does not run at all.
constexpr int kLoopRefused = -1;
// Longest single sleep; a longer wait sleeps again.
constexpr double kMaxSleepSeconds = 3600.0;

// The event loops of the waits now running, innermost last.
std::vector<QEventLoop *> &runningWaits()
{
    static std::vector<QEventLoop *> loops;
    return loops;
}

// Sleeps in a local event loop until the timer runs out or Wake_Waits.
// False when no event loop can run any more: the application has been
// told to quit, and every new loop would return at once.
bool sleepHandlingEvents(int ms)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    runningWaits().push_back(&loop);
    const int result = loop.exec();
    auto &loops = runningWaits();
    loops.erase(std::find(loops.begin(), loops.end(), &loop));
    return result != kLoopRefused;
}

} // namespace

namespace {

void waitSeconds(float Sec, bool heldByPause)
{
    ClockService &clock = clockService();
    // A steady clock, so that a wait over midnight ends on time.
    const double end = clock.monotonicSeconds() + static_cast<double>(Sec);
    for (;;) {
        const double remaining = end - clock.monotonicSeconds();
        const bool paused = heldByPause && Pause_Flag == 1;
        if (remaining <= 0 && !paused)
            return;
        const int ms = paused ? kPausePollMs
                              : static_cast<int>(std::ceil(std::min(remaining, kMaxSleepSeconds) * 1000.0));
        // Once the application is quitting, waiting could only spin.
        if (!sleepHandlingEvents(std::max(ms, 1)))
            return;
    }
}

} // namespace

void Wait_Sec(float Sec) { waitSeconds(Sec, true); }

void Wait_Sec_Through_Pause(float Sec) { waitSeconds(Sec, false); }

void Wake_Waits()
{
    for (QEventLoop *loop : runningWaits())
        loop->quit();
}

void Pause_Toggle()
{
    Control &button = PubObj->item(ctl::cmdPause);
    Control &notice = PubObj->item(ctl::lblPause);
    if (Pause_Flag) {
        Pause_Flag = 0;
        button.setCaption(QStringLiteral("中止"));
        button.setBackColor(colors::PauseOff);
        notice.setVisible(true);
    } else {
        Pause_Flag = 1;
        button.setCaption(QStringLiteral("中止解除"));
        button.setBackColor(colors::PauseOn);
        notice.setVisible(false);
    }
    Wake_Waits();
}

void Reset_Screen()
{
    Form &form = *PubObj;
    form.surface().Cls();
    Control &button = form.item(ctl::cmdPause);
    button.setCaption(QStringLiteral("Puase"));
    button.setBackColor(colors::PauseOff);
    for (int i = 1; i <= 9; ++i)
        form.item(ctl::lblSousa, i).setCaption(QString());
    for (const QString *name : {&ctl::cmdPause, &ctl::cmdCalc, &ctl::lblUse, &ctl::lblCut})
        form.item(*name).setVisible(false);
    for (int i = 1; i <= 50; ++i) {
        for (const QString *name : {&ctl::optUse, &ctl::optCut}) {
            Control &option = form.item(*name, i);
            option.setVisible(false);
            option.setValue(0);
        }
    }
}

void Show_Calc_Pause()
{
    for (int i = 0; i <= 9; ++i)
        PubObj->item(ctl::lblSousa, i).setVisible(false);
    Control &line = PubObj->item(ctl::lblSousa, 1);
    line.setVisible(true);
    line.setCaption(QStringLiteral("計算中 (所定時間 ﾎﾟｳｽﾞ)"));
}

void Wait_1000(float x, float y)
{
    if (x == 0)
        x = 170;
    if (y == 0)
        y = 15;
    Moji(-1, x, y, 12, QStringLiteral("Wait 1000"));
    Wait_Sec(1000);
}

} // namespace kirofen
