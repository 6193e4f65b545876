// SPDX-License-Identifier: MIT
#include "core_fakes.h"

namespace kirofen::testing {

MsgResult RecordingMessageBox::show(const QString &text, MsgButtons buttons, MsgIcon icon,
                                    const QString &title)
{
    // Every box is recorded before it is answered, so a test sees the scripted boxes as well as
    // the unscripted ones.
    shown.append({text, buttons, icon, title});
    if (answers.empty())
        return MsgResult::Ok;
    // Scripted answers are used front first, each once.
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

void ThrowingEnd::end(int exitStatus)
{
    ++calls;
    status = exitStatus;
    // Count and status are set before the throw so refusal can read them; the throw unwinds the
    // caller, so nothing after its end call runs.
    throw EndCalled{};
}

void FakeClock::advance(double seconds)
{
    monotonic += seconds;
    // The wall clock moves by whole milliseconds, cut toward zero: advance(0.0015) moves it 1 ms
    // while monotonic gains the full 0.0015.
    current = current.addMSecs(static_cast<qint64>(seconds * 1000.0));
}

float SeededRandom::next()
{
    // Keeps the top 24 bits of the 64-bit draw and divides by 2^24, giving a float in [0, 1) that
    // a float holds exactly; the largest is (2^24 - 1) / 2^24.
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

CoreTestServices installCoreTestServices()
{
    // The raw pointers in the result are handed over as unique_ptrs below, so a test reads the
    // fakes through them but must not delete them.
    CoreTestServices t{new RecordingMessageBox, new ThrowingEnd, new FakeClock, new SeededRandom};
    installMessageBox(std::unique_ptr<MessageBoxService>(t.messages));
    installEnd(std::unique_ptr<EndService>(t.end));
    installClock(std::unique_ptr<ClockService>(t.clock));
    installRandom(std::unique_ptr<RandomService>(t.random));
    return t;
}

} // namespace kirofen::testing
