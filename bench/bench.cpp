// SPDX-License-Identifier: MIT
// Benchmark of the game as a player meets it: prints one figure a line as
// "name: value unit". Meant for a real X server (./kirofen.sh bench starts
// one); every deal and click is timed until its picture has been repainted
// and flushed to the window, and each figure that has a baseline gets it
// in the same run. What each figure includes is told in the README.
//
// Arguments (optional): seconds of dealing at 0.1 s (30), a divisor for
// the repeat counts (1), the start-ups of each program to time (7; 0
// leaves the start-up out).
#include "forms/form1.h"
#include "forms/game_state.h"
#include "draw/text.h"
#include "numeric/work_values.h"
#include "platform/app_setup.h"
#include "forms/form1_design.h"
#include "platform/services.h"
#include "platform/surface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace kirofen;

namespace {

QElapsedTimer benchClock;

double nowUs() { return benchClock.nsecsElapsed() / 1e3; }

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto sec = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    return sec(usage.ru_utime) + sec(usage.ru_stime);
}

double rssMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * (v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void print(const char *name, double value, const char *unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// --- start-up, timed from outside -----------------------------------------

// Starts a program and returns the milliseconds from its exec to the line
// "first-frame" it prints once its first picture has gone to the window;
// negative when it never came.
double timeToFirstFrame(const std::string &program, const std::string &option = {})
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "KIROFEN_FIRST_FRAME_MARKER=", 27) != 0)
            env.emplace_back(*e);
    env.emplace_back("KIROFEN_FIRST_FRAME_MARKER=1");
    std::vector<char *> envp;
    for (auto &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program, arg1 = option;
    char *argv[] = {arg0.data(), option.empty() ? nullptr : arg1.data(), nullptr};

    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double ms = -1;
    if (!failed) {
        std::string seen;
        char buf[256];
        pollfd pfd{out[0], POLLIN, 0};
        while (t.elapsed() < 20000 && poll(&pfd, 1, 20000) > 0) {
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0)
                break;
            seen.append(buf, static_cast<std::size_t>(n));
            if (seen.find("first-frame\n") != std::string::npos) {
                ms = t.nsecsElapsed() / 1e6;
                break;
            }
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    close(out[0]);
    return ms;
}

// --- the game's window, with its flushes noted ------------------------------

// Where a deal's time goes, from its start to the flush that shows it:
// the deal routine (for the bare window, its squares filled and handed to
// be repainted), the wait for the window's update request, the window's
// preparing of the repaint (its backing store made ready, the widgets to
// paint found) until the canvas starts painting, and the painting and the
// flush.
struct Phases {
    std::vector<double> routine, toRepaint, prepare, paintAndFlush;
    void add(double start, double routineEnd, double repaintStart, double paintStart, double flushed)
    {
        // A repaint without the canvas painted (another widget's) leaves
        // no paint of this deal to split at.
        if (!(start <= routineEnd && routineEnd <= repaintStart && repaintStart <= paintStart && paintStart <= flushed))
            return;
        routine.push_back(routineEnd - start);
        toRepaint.push_back(repaintStart - routineEnd);
        prepare.push_back(paintStart - repaintStart);
        paintAndFlush.push_back(flushed - paintStart);
    }
};

// Notes when a widget starts painting.
class PaintStart final : public QObject {
public:
    double us = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            us = nowUs();
        return false;
    }
};

// The game's form, noting when a repaint has been flushed to the window.
class BenchForm final : public Form1 {
public:
    long long flushes = 0;
    double lastFlushUs = 0;
    double repaintStartUs = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::UpdateRequest)
            repaintStartUs = nowUs();
        const bool handled = Form1::event(e);
        // A widget window repaints and flushes what changed while it handles
        // its update request.
        if (e->type() == QEvent::UpdateRequest) {
            ++flushes;
            lastFlushUs = nowUs();
        }
        return handled;
    }
};

// Runs the event loop until done() or the time is up; false on time-out.
template <class Done>
bool runUntil(Done done, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    // Wakes the loop now and then, so that the time-out is seen.
    QTimer wake;
    wake.start(100);
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    runUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

int matchingArea(const Form1 &form)
{
    for (int k = 1; k <= 20; ++k)
        if (form.game().Target_Idx()[k] == form.game().Target_Idx()[0])
            return k;
    return 0;
}

// A left click posted to the window at the middle of a widget: the window
// finds the widget under the pointer, as for a click from the server.
void postClick(QWidget *w)
{
    QWidget *top = w->window();
    QWindow *window = top->windowHandle();
    const QPointF at = w->mapTo(top, QPointF(w->width() / 2.0, w->height() / 2.0));
    const QPointF global = top->mapToGlobal(at);
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Deals noted as they happen: when each began, and how late after its wait.
struct DealLog {
    std::vector<double> startUs;
    std::vector<double> drawUs; // within the game's deal routine
    std::vector<double> latenessMs;
    long long count = 0;
};

// A bare precise timer of the same period, rescheduled as the dealer does,
// in the same event loop: how late a timer comes here anyway.
class BareTimer final : public QObject {
public:
    explicit BareTimer(double seconds) : period_(seconds)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &BareTimer::fired);
    }
    void start()
    {
        late.clear();
        due_ = now() + period_;
        schedule();
    }
    void stop() { timer_.stop(); }
    std::vector<double> late; // ms

private:
    static double now() { return clockService().monotonicSeconds(); }
    void schedule()
    {
        timer_.start(std::max(0, static_cast<int>(std::ceil((due_ - now()) * 1000.0))));
    }
    void fired()
    {
        const double t = now();
        if (t < due_) {
            schedule();
            return;
        }
        late.push_back((t - due_) * 1000.0);
        due_ = t + period_;
        schedule();
    }
    QTimer timer_;
    double period_;
    double due_ = 0;
};

// Deal times, each from a deal's start to the flush that shows it.
class DealTimes {
public:
    DealTimes(BenchForm &form, DealLog &log) : form_(form), log_(log)
    {
        form_.canvas()->installEventFilter(&canvasPaint_);
    }
    Phases phases;
    // Collects until n deals have been shown or the time is up; with
    // `routines`, also each of those deals' routine, in the same order.
    std::vector<double> collect(int n, int timeoutMs, std::vector<double> *routines = nullptr)
    {
        std::vector<double> us;
        QElapsedTimer t;
        t.start();
        while (static_cast<int>(us.size()) < n && t.elapsed() < timeoutMs) {
            const long long dealsBefore = log_.count;
            if (!runUntil([&] { return log_.count > dealsBefore; }, timeoutMs))
                break;
            const double start = log_.startUs.back();
            const long long flushesBefore = form_.flushes;
            runUntil([&] { return form_.flushes > flushesBefore; });
            // A deal whose flush came after a later deal shows both; it is
            // timed to that flush all the same.
            us.push_back(form_.lastFlushUs - start);
            if (routines)
                routines->push_back(log_.drawUs.back());
            if (phasesWanted)
                phases.add(start, start + log_.drawUs.back(), form_.repaintStartUs, canvasPaint_.us, form_.lastFlushUs);
            keepTurnGoing();
        }
        return us;
    }
    // Clicks the match before the turn runs out of deals.
    void keepTurnGoing()
    {
        if (Deal_Count > 90) {
            if (nCALC >= form_.game().N_Game())
                form_.cmdStart_Click();
            else
                postClick(form_.item(ctl::lblA, matchingArea(form_)).widget());
        }
    }

    bool phasesWanted = false;

private:
    BenchForm &form_;
    DealLog &log_;
    PaintStart canvasPaint_;
};

// One click on the matching area, timed from its posting until the new
// reference and first deal have been flushed to the window; in microseconds.
struct ClickTime {
    double total = 0;
    // From the posting to the deal's start (the press and release delivered,
    // the click judged, the new reference drawn); the deal's routine; from
    // its end to the flush (the repaint request, the paint and the flush).
    double toDeal = 0, dealRoutine = 0, toFlushed = 0;
};

ClickTime timedOkClick(BenchForm &form, DealLog &log)
{
    if (nCALC >= form.game().N_Game()) {
        form.cmdStart_Click();
        const long long f = form.flushes;
        runUntil([&] { return form.flushes > f; });
    }
    QWidget *area = form.item(ctl::lblA, matchingArea(form)).widget();
    // A player's click comes long after the frame before it: what the
    // window queued once that frame was out is done before the click.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const long long dealsBefore = log.count;
    const double start = nowUs();
    postClick(area);
    runUntil([&] { return log.count > dealsBefore; });
    const long long flushesBefore = form.flushes;
    runUntil([&] { return form.flushes > flushesBefore; });
    ClickTime t;
    t.total = form.lastFlushUs - start;
    t.toDeal = log.startUs.back() - start;
    t.dealRoutine = log.drawUs.back();
    t.toFlushed = form.lastFlushUs - log.startUs.back() - log.drawUs.back();
    return t;
}

// --- the floor of a deal: a bare window changing twenty squares -----------

// A bare window of the game's size holding a picture of its canvas's size:
// each deal fills twenty squares of the targets' size and place with new
// colours and asks for them to be repainted, the areas the game repaints, but
// with nothing else: no controls, no recording, no rings. Timed from the
// deal's start to the flush, as the game's deals are.
class BareBoard final : public QWidget {
public:
    BareBoard(QSize window, QSize canvas, std::vector<QRect> squares)
        : picture_(canvas, QImage::Format_RGB32), squares_(std::move(squares))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        picture_.fill(Qt::white);
        resize(window);
    }
    std::vector<double> totals;
    Phases phases;
    void deal()
    {
        start_ = nowUs();
        {
            QPainter p(&picture_);
            for (std::size_t i = 0; i < squares_.size(); ++i)
                p.fillRect(squares_[i], QColor::fromHsv(static_cast<int>((i * 37 + dealt_ * 53) % 360), 255, 220));
        }
        ++dealt_;
        for (const QRect &r : squares_)
            update(r);
        routineEnd_ = nowUs();
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        paintStart_ = nowUs();
        QPainter p(this);
        for (const QRect &r : e->region())
            p.drawImage(r.topLeft(), picture_, r);
    }
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::UpdateRequest)
            repaintStart_ = nowUs();
        const bool handled = QWidget::event(e);
        if (e->type() == QEvent::UpdateRequest && start_ > 0) {
            const double flushed = nowUs();
            totals.push_back(flushed - start_);
            phases.add(start_, routineEnd_, repaintStart_, paintStart_, flushed);
            start_ = 0;
        }
        return handled;
    }

private:
    QImage picture_;
    std::vector<QRect> squares_;
    double start_ = 0, routineEnd_ = 0, repaintStart_ = 0, paintStart_ = 0;
    int dealt_ = 0;
};

// --- stack depth ------------------------------------------------------------

constexpr std::size_t kStackProbe = 256 * 1024;
constexpr unsigned char kStackMark = 0xA5;

// The low end of the marked stack.
std::uintptr_t stackLow = 0;

// Fills the stack below the caller with a mark, so that the deepest use
// afterwards can be found.
__attribute__((noinline)) void markStack()
{
    unsigned char area[kStackProbe];
    volatile unsigned char *p = area;
    for (std::size_t i = 0; i < kStackProbe; ++i)
        p[i] = kStackMark;
    stackLow = reinterpret_cast<std::uintptr_t>(area);
}

// Bytes of the marked stack used since markStack (called from the same
// frame): the deepest use overwrote the mark down to there.
__attribute__((noinline)) std::size_t stackUsed()
{
    const volatile unsigned char *p = reinterpret_cast<const volatile unsigned char *>(stackLow);
    std::size_t untouched = 0;
    while (untouched < kStackProbe && p[untouched] == kStackMark)
        ++untouched;
    return kStackProbe - untouched;
}

} // namespace

int main(int argc, char *argv[])
{
    benchClock.start();
    QApplication app(argc, argv);
    setupApplication();
    const double dealSeconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    const int divisor = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const int startups = argc > 3 ? std::max(0, std::atoi(argv[3])) : 7;

    print("screen_width_px", QGuiApplication::primaryScreen()->size().width(), "px");
    print("screen_height_px", QGuiApplication::primaryScreen()->size().height(), "px");

    // Start-up: the game and the bare window, alternately, from outside.
    if (startups > 0) {
        const std::string dir = QCoreApplication::applicationDirPath().toStdString();
        const std::string game = dir + "/kirofen", bare = dir + "/kirofen-bench-window";
        const std::string text = "--text";
        timeToFirstFrame(bare); // the first run of each fills the caches
        timeToFirstFrame(bare, text);
        timeToFirstFrame(game);
        std::vector<double> gameMs, bareMs, textMs;
        for (int i = 0; i < startups; ++i) {
            bareMs.push_back(timeToFirstFrame(bare));
            textMs.push_back(timeToFirstFrame(bare, text));
            gameMs.push_back(timeToFirstFrame(game));
        }
        const double g = percentile(gameMs, 0.5), b = percentile(bareMs, 0.5), t = percentile(textMs, 0.5);
        print("startup_to_first_frame_ms", g, "ms");
        print("minimal_window_startup_to_first_frame_ms", b, "ms");
        print("startup_ratio", b > 0 ? g / b : 0, "ratio");
        print("text_window_startup_to_first_frame_ms", t, "ms");
        print("text_window_startup_ratio", b > 0 ? t / b : 0, "ratio");
        // The game's own cost over a window that shows text with the same
        // font machinery: what the game adds, not what any Qt text costs.
        print("startup_over_text_window", t > 0 ? g / t : 0, "ratio");
    }

    BenchForm form;
    DealLog log;
    const auto deal = form.game().dealer().dealOnce;
    form.game().dealer().dealOnce = [&] {
        log.startUs.push_back(nowUs());
        if (Deal_Count > 1)
            log.latenessMs.push_back((clockService().monotonicSeconds() - form.game().dealer().dueTime()) * 1000.0);
        ++log.count;
        const double start = nowUs();
        deal();
        log.drawUs.push_back(nowUs() - start);
    };
    form.Form_Load();
    runUntil([&] { return form.windowHandle() && form.windowHandle()->isExposed(); });
    spin(300);
    print("window_width_px", form.width(), "px");
    print("window_height_px", form.height(), "px");
    print("canvas_width_px", form.canvas()->width(), "px");
    print("canvas_height_px", form.canvas()->height(), "px");
    print("design_scale", form.scale(), "factor");

    form.item(ctl::optN, 5).setValue(1);
    form.item(ctl::vscT_Wait).setValue(1); // 0.1 s
    form.cmdStart_Click();
    DealTimes dealTimes(form, log);

    // The floor of a deal: a bare window of the same size changing twenty
    // squares where the targets lie, at the same pace: the very pixels of
    // the targets' boxes, each from the whole pixel its left (top) edge
    // falls in to the one its right (bottom) edge falls in.
    const double k = kPxPerMm * form.scale();
    const QPoint at = form.canvas()->mapTo(&form, QPoint(0, 0));
    std::vector<QRect> squares;
    for (int i = 1; i <= 20; ++i) {
        const float side = 2 * form.board().Half_Size;
        const float x1 = Pos_X[i] - side / 2, y1 = Pos_Y[i] - side / 2;
        const float x2 = x1 + side, y2 = y1 + side;
        auto pixel = [k](float mm) { return static_cast<int>(std::floor(mm * k)); };
        squares.emplace_back(QPoint(pixel(x1), pixel(y1)) + at, QPoint(pixel(x2), pixel(y2)) + at);
    }
    BareBoard bare(form.size(), form.canvas()->size(), squares);
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pace, &QTimer::timeout, &bare, [&] { bare.deal(); });

    // Dealing at 0.1 s as a player sees it, with a bare timer beside it,
    // and the bare window dealing at the same pace, in five alternating
    // blocks: both meet the machine alike, whatever it does meanwhile.
    constexpr int kFloorBlocks = 5;
    std::vector<double> dealTotals, bareTotals, lateness, bareLateness;
    double dealCpu = 0, dealWall = 0, bareCpu = 0, bareWall = 0;
    log.drawUs.clear();
    for (int block = 0; block < kFloorBlocks; ++block) {
        if (block > 0) {
            form.activateWindow();
            form.cmdStart_Click();
            dealTimes.collect(5, 10000); // to settle
        }
        BareTimer timer(0.1);
        log.latenessMs.clear();
        dealTimes.phasesWanted = true;
        timer.start();
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        const std::vector<double> totals =
            dealTimes.collect(1 << 30, static_cast<int>(dealSeconds * 1000 / kFloorBlocks));
        dealCpu += cpuSeconds() - cpu0;
        dealWall += wall.nsecsElapsed() / 1e9;
        dealTimes.phasesWanted = false;
        timer.stop();
        dealTotals.insert(dealTotals.end(), totals.begin(), totals.end());
        lateness.insert(lateness.end(), log.latenessMs.begin(), log.latenessMs.end());
        bareLateness.insert(bareLateness.end(), timer.late.begin(), timer.late.end());

        form.game().dealer().stop();
        // The bare window carries the same measuring as the game: a bare
        // timer beside it too, its figures unused.
        BareTimer alongside(0.1);
        alongside.start();
        bare.totals.clear();
        bare.show();
        runUntil([&] { return bare.windowHandle() && bare.windowHandle()->isExposed(); });
        spin(300);
        pace.start(100); // the pace of the deals it is the floor of
        const std::size_t beforeSettling = bare.phases.routine.size();
        runUntil([&] { return bare.totals.size() >= 5; }, 60000);
        bare.totals.clear(); // those settled it
        const std::size_t settled = bare.phases.routine.size();
        const double bareCpu0 = cpuSeconds();
        QElapsedTimer bareWallTimer;
        bareWallTimer.start();
        runUntil([&] { return bare.totals.size() >= static_cast<std::size_t>(std::max(1, 150 / divisor / kFloorBlocks)); },
                 60000);
        bareCpu += cpuSeconds() - bareCpu0;
        bareWall += bareWallTimer.nsecsElapsed() / 1e9;
        pace.stop();
        alongside.stop();
        bareTotals.insert(bareTotals.end(), bare.totals.begin(), bare.totals.end());
        // The deals that settled it are left out of its phases too.
        for (auto *v : {&bare.phases.routine, &bare.phases.toRepaint, &bare.phases.prepare, &bare.phases.paintAndFlush})
            v->erase(v->begin() + static_cast<std::ptrdiff_t>(beforeSettling),
                     v->begin() + static_cast<std::ptrdiff_t>(settled));
        bare.hide();
    }
    dealCpu /= dealWall;
    bareCpu /= bareWall;
    print("cpu_per_wall_while_dealing", dealCpu, "s/s");
    print("deal_total_us_p50", percentile(dealTotals, 0.50), "us");
    print("deal_total_us_p99", percentile(dealTotals, 0.99), "us");
    print("deals_measured", dealTotals.size(), "deals");
    print("deal_routine_us_p50", percentile(log.drawUs, 0.50), "us");
    const double dealP99 = percentile(lateness, 0.99), bareP99 = percentile(bareLateness, 0.99);
    print("deal_lateness_p50_ms", percentile(lateness, 0.50), "ms");
    print("deal_lateness_p99_ms", dealP99, "ms");
    print("bare_timer_lateness_p50_ms", percentile(bareLateness, 0.50), "ms");
    print("bare_timer_lateness_p99_ms", bareP99, "ms");
    print("deal_lateness_p99_ratio", bareP99 > 0 ? dealP99 / bareP99 : 0, "ratio");
    const double floor = percentile(bareTotals, 0.5);
    print("bare_window_deal_us_p50", floor, "us");
    print("deal_total_ratio", floor > 0 ? percentile(dealTotals, 0.5) / floor : 0, "ratio");
    auto printPhases = [](const char *prefix, const Phases &ph) {
        const std::string p = prefix;
        print((p + "routine_us_p50").c_str(), percentile(ph.routine, 0.5), "us");
        print((p + "to_repaint_us_p50").c_str(), percentile(ph.toRepaint, 0.5), "us");
        print((p + "repaint_prepare_us_p50").c_str(), percentile(ph.prepare, 0.5), "us");
        print((p + "paint_and_flush_us_p50").c_str(), percentile(ph.paintAndFlush, 0.5), "us");
    };
    printPhases("deal_phase_", dealTimes.phases);
    printPhases("bare_window_phase_", bare.phases);
    print("bare_window_cpu_per_wall", bareCpu, "s/s");
    print("cpu_per_wall_ratio", bareCpu > 0 ? dealCpu / bareCpu : 0, "ratio");
    form.activateWindow();
    form.cmdStart_Click();
    spin(300);

    // Whole deals with the AN mode off and on, at a quicker pace: 500 of
    // each, in alternating blocks, so that both meet the machine alike.
    {
        constexpr int kBlocks = 5;
        const int n = std::max(1, 500 / divisor / kBlocks);
        std::vector<double> plainUs, anUs, plainRoutineUs, anRoutineUs;
        for (int block = 0; block < kBlocks; ++block) {
            for (const bool anMode : {false, true}) {
                if (anMode)
                    form.mnu_Form1_Click(0);
                T_Wait = 0.02f;
                dealTimes.collect(10, 10000);
                const std::vector<double> us = dealTimes.collect(n, 60000, anMode ? &anRoutineUs : &plainRoutineUs);
                (anMode ? anUs : plainUs).insert((anMode ? anUs : plainUs).end(), us.begin(), us.end());
                if (anMode)
                    form.mnu_Form1_Click(0);
            }
        }
        const double plain = percentile(plainUs, 0.5), an = percentile(anUs, 0.5);
        print("plain_deal_total_us_p50", plain, "us");
        print("an_mode_deal_total_us_p50", an, "us");
        print("an_mode_deal_ratio", plain > 0 ? an / plain : 0, "ratio");
        // What is left of each deal without its routine: the bound for any
        // way of making the deal's drawings before it is due.
        auto afterRoutine = [](const std::vector<double> &totals, const std::vector<double> &routines) {
            std::vector<double> rest;
            for (std::size_t i = 0; i < totals.size() && i < routines.size(); ++i)
                rest.push_back(totals[i] - routines[i]);
            return percentile(rest, 0.5);
        };
        const double plainRest = afterRoutine(plainUs, plainRoutineUs), anRest = afterRoutine(anUs, anRoutineUs);
        print("plain_deal_routine_us_p50", percentile(plainRoutineUs, 0.5), "us");
        print("an_mode_deal_routine_us_p50", percentile(anRoutineUs, 0.5), "us");
        print("plain_deal_after_routine_us_p50", plainRest, "us");
        print("an_mode_deal_after_routine_us_p50", anRest, "us");
        print("an_mode_after_routine_ratio", plainRest > 0 ? anRest / plainRest : 0, "ratio");
    }

    // Clicks on the matching area, with no deal due meanwhile.
    form.item(ctl::vscT_Wait).setValue(50);
    form.cmdStart_Click();
    spin(100);
    {
        std::vector<double> clickUs, toDealUs, routineUs, toFlushedUs;
        for (int i = 0; i < 2000 / divisor; ++i) {
            const ClickTime t = timedOkClick(form, log);
            clickUs.push_back(t.total);
            toDealUs.push_back(t.toDeal);
            routineUs.push_back(t.dealRoutine);
            toFlushedUs.push_back(t.toFlushed);
        }
        print("click_to_redrawn_us_p50", percentile(clickUs, 0.50), "us");
        print("click_to_redrawn_us_p99", percentile(clickUs, 0.99), "us");
        print("click_phase_to_deal_us_p50", percentile(toDealUs, 0.50), "us");
        print("click_phase_deal_routine_us_p50", percentile(routineUs, 0.50), "us");
        print("click_phase_to_flushed_us_p50", percentile(toFlushedUs, 0.50), "us");
    }

    // Stack and memory across 10000 correct clicks, after 1000 to settle.
    {
        for (int i = 0; i < 1000 / divisor; ++i)
            timedOkClick(form, log);
        markStack();
        for (int i = 0; i < 1000 / divisor; ++i)
            timedOkClick(form, log);
        const std::size_t settled = stackUsed();
        const double rss0 = rssMb();
        markStack();
        for (int i = 0; i < 10000 / divisor; ++i)
            timedOkClick(form, log);
        const std::size_t after = stackUsed();
        const double rss1 = rssMb();
        print("stack_used_bytes", static_cast<double>(after), "bytes");
        print("stack_growth_bytes", after > settled ? static_cast<double>(after - settled) : 0.0, "bytes");
        print("rss_mb", rss1, "MB");
        print("rss_growth_mb", rss1 - rss0, "MB");
    }
    return 0;
}
