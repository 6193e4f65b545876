// Benchmark of the game: prints one figure a line as "name: value unit".
#include "forms/form1.h"
#include "platform/control_names.h"
#include "platform/app_setup.h"
#include "numeric/work_values.h"
#include "forms/game_state.h"
#include "platform/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace kirofen;

namespace {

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

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int matchingArea(const Form1 &form)
{
    for (int k = 1; k <= 20; ++k)
        if (form.Target_Idx[k] == form.Target_Idx[0])
            return k;
    return 0;
}

void click(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// Notes the first paint of a widget.
class PaintWatch : public QObject {
public:
    qint64 at = -1;
    QElapsedTimer *clock = nullptr;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && at < 0)
            at = clock->nsecsElapsed();
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    setupApplication();
    // Optional: seconds of dealing, and a divisor for the repeat counts.
    const double dealSeconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    const int divisor = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    Form1 form;
    PaintWatch watch;
    watch.clock = &sinceStart;
    form.canvas()->installEventFilter(&watch);
    form.Form_Load();
    while (watch.at < 0 && sinceStart.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    print("startup_to_first_paint_ms", watch.at / 1e6, "ms");

    // The 1920 x 1080 scale: a 1920 x 1040 window below its menu bar.
    form.setFixedScale(1040.0 / 720.0);
    form.item(ctl::optN, 5).setValue(1);
    form.item(ctl::vscT_Wait).setValue(1); // 0.1 s
    form.cmdStart_Click();

    // Dealing at 0.1 s: CPU per wall-clock second and how late deals come.
    std::vector<double> lateness;
    const auto deal = form.dealer().dealOnce;
    form.dealer().dealOnce = [&] {
        if (Deal_Count > 1)
            lateness.push_back((clockService().monotonicSeconds() - form.dealer().dueTime()) * 1000.0);
        deal();
    };
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    const int dealMs = static_cast<int>(dealSeconds * 1000);
    while (wall.elapsed() < dealMs) {
        spin(std::min<qint64>(1000, dealMs - wall.elapsed()));
        // Keep a turn going for the whole measurement.
        if (Deal_Count > 90)
            click(form.item(ctl::lblA, matchingArea(form)).widget());
    }
    const double cpu = cpuSeconds() - cpu0;
    print("cpu_per_wall_while_dealing", cpu / (wall.nsecsElapsed() / 1e9), "s/s");
    print("deal_lateness_p50_ms", percentile(lateness, 0.50), "ms");
    print("deal_lateness_p99_ms", percentile(lateness, 0.99), "ms");
    print("deals_measured", lateness.size(), "deals");
    form.dealer().dealOnce = deal;

    // One deal of twenty targets on the surface.
    std::vector<double> drawUs;
    for (int i = 0; i < 2000 / divisor; ++i) {
        QElapsedTimer t;
        t.start();
        form.Deal_Colors();
        drawUs.push_back(t.nsecsElapsed() / 1e3);
    }
    print("deal_draw_median_us", percentile(drawUs, 0.5), "us");

    // A click on the matching area until the new reference and first deal
    // are on the surface.
    form.item(ctl::vscT_Wait).setValue(20);
    std::vector<double> clickUs;
    for (int i = 0; i < 2000 / divisor; ++i) {
        if (nCALC >= form.N_Game)
            form.cmdStart_Click();
        QWidget *area = form.item(ctl::lblA, matchingArea(form)).widget();
        QElapsedTimer t;
        t.start();
        click(area);
        clickUs.push_back(t.nsecsElapsed() / 1e3);
    }
    print("click_to_judged_median_us", percentile(clickUs, 0.5), "us");

    // Memory across 10000 correct clicks in many games.
    QCoreApplication::processEvents();
    print("rss_mb_before_10000_ok_clicks", rssMb(), "MB");
    for (int i = 0; i < 10000 / divisor; ++i) {
        if (nCALC >= form.N_Game)
            form.cmdStart_Click();
        click(form.item(ctl::lblA, matchingArea(form)).widget());
        if (i % 500 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    print("rss_mb_after_10000_ok_clicks", rssMb(), "MB");
    return 0;
}
