// SPDX-License-Identifier: MIT
#include "core/services.h"

#include "core/display_text.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace kirofen {

namespace {

// Without windows a box is a few lines on standard error; nobody is there
// to cancel it.
class ConsoleMessageBox final : public MessageBoxService {
public:
    MsgResult show(const QString &text, MsgButtons, MsgIcon, const QString &title) override
    {
        const QString box = (title.isEmpty() ? QString() : title + QStringLiteral(": ")) + displayText(text);
        std::fprintf(stderr, "%s\n", box.toLocal8Bit().constData());
        std::fflush(stderr);
        return MsgResult::Ok;
    }
};

class RealEnd final : public EndService {
public:
    void end(int status) override
    {
        // All windows go at once; nothing of the program runs afterwards.
        std::exit(status);
    }
};

class RealClock final : public ClockService {
public:
    RealClock() { timer_.start(); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    double monotonicSeconds() override { return timer_.nsecsElapsed() / 1e9; }

private:
    QElapsedTimer timer_;
};

// xoshiro256**: small, fast, and with a state large enough that mixing the
// clock into it never leads back to a state it had before.
class RealRandom final : public RandomService {
public:
    RealRandom() { seed(0x4b69726f66656eULL); }
    float next() override
    {
        // 24 random bits give every float of [0, 1) on a 2^-24 grid.
        return static_cast<float>(step() >> 40) * (1.0f / 16777216.0f);
    }
    void randomize() override
    {
        // Mix the clock into the present state rather than replacing it, so
        // two reseeds within one clock tick still lead to new states.
        // The epoch count, not the local time: reading local time consults
        // the time zone (and stats its file) every time, and a deal reseeds
        // dozens of times.
        const auto tick = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
        std::uint64_t mix = tick + 0x9e3779b97f4a7c15ULL * ++reseeds_;
        state_[0] ^= splitmix(mix);
        state_[1] ^= splitmix(mix);
        step();
    }
    void seed(std::uint64_t value) override
    {
        for (auto &word : state_)
            word = splitmix(value);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t splitmix(std::uint64_t &x)
    {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t step()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    std::uint64_t state_[4] = {};
    std::uint64_t reseeds_ = 0;
};

// The console box stands in without taking the slot, so that the platform
// can still tell whether anyone installed a box.
MessageBoxService &msgService()
{
    static ConsoleMessageBox console;
    return services().messageBox ? *services().messageBox : console;
}
EndService &endService() { return installedOr<RealEnd>(services().end); }
RandomService &randomService() { return installedOr<RealRandom>(services().random); }

} // namespace

Services &services()
{
    static Services s;
    return s;
}

void installMessageBox(std::unique_ptr<MessageBoxService> s) { services().messageBox = std::move(s); }
void installEnd(std::unique_ptr<EndService> s) { services().end = std::move(s); }
void installClock(std::unique_ptr<ClockService> s) { services().clock = std::move(s); }
void installRandom(std::unique_ptr<RandomService> s) { services().random = std::move(s); }

ClockService &clockService() { return installedOr<RealClock>(services().clock); }

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    return msgService().show(text, buttons, icon, title);
}

void End(int status)
{
    endService().end(status);
    // An end service must not come back; if one does, stop here anyway.
    std::terminate();
}

void Refuse(const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
{
    MsgBox(text, buttons, icon, title);
    End(kRefusedStatus);
}

double Timer() { return Timer(clockService().now()); }

double Timer(const QDateTime &reading) { return reading.time().msecsSinceStartOfDay() / 1000.0; }

QString DateText() { return DateText(clockService().now()); }

QString DateText(const QDateTime &reading)
{
    return reading.toString(QStringLiteral("yyyy/MM/dd"));
}

QString DateTimeText() { return DateTimeText(clockService().now()); }

QString DateTimeText(const QDateTime &reading)
{
    return reading.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

float Rnd() { return randomService().next(); }
void Randomize() { randomService().randomize(); }

} // namespace kirofen
