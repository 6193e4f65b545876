// SPDX-License-Identifier: MIT
#pragma once
// Recording and scripted versions of the ground's services, for tests that
// need no window system: message boxes, the end, the clock, the random
// source.

#include "core/services.h"

#include <QList>
#include <deque>
#include <random>

namespace kirofen::testing {

struct MessageRecord {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
};

class RecordingMessageBox final : public MessageBoxService {
public:
    QList<MessageRecord> shown;
    std::deque<MsgResult> answers; // answered in order; Ok when none is left
    MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon,
                   const QString &title) override;
};

// Thrown by the test End service: the program would have stopped here.
struct EndCalled {};

class ThrowingEnd final : public EndService {
public:
    int calls = 0;
    int status = -1; // of the last call
    void end(int status) override;
};

class FakeClock final : public ClockService {
public:
    QDateTime current = QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0));
    double monotonic = 1000.0;
    QDateTime now() override { return current; }
    double monotonicSeconds() override { return monotonic; }
    void advance(double seconds);
};

class SeededRandom final : public RandomService {
public:
    explicit SeededRandom(std::uint64_t seed = 12345) : engine_(seed) {}
    float next() override;
    void randomize() override { engine_.seed(engine_() ^ 0x9e3779b97f4a7c15ULL); }
    void seed(std::uint64_t value) override { engine_.seed(value); }

private:
    std::mt19937_64 engine_;
};

// The ground's services a test usually wants, installed in place of the
// real ones.
struct CoreTestServices {
    RecordingMessageBox *messages;
    ThrowingEnd *end;
    FakeClock *clock;
    SeededRandom *random;
};
CoreTestServices installCoreTestServices();

} // namespace kirofen::testing
