// SPDX-License-Identifier: MIT
#pragma once
// Run-time services that every layer reaches through small interfaces, so
// that tests can put recording or scripted versions in their place and so
// that the numbers need no window system: message boxes, the end of the
// program, the clock and the random source. The platform installs the
// message box that windows show; the others stand here as they are.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

namespace kirofen {

enum class MsgButtons { Ok, OkCancel };
enum class MsgIcon { None, Warning, Error, Information };
enum class MsgResult { Ok, Cancel };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon,
                           const QString &title) = 0;
};

// Ends the program with an exit status. The real one never returns; a test
// one may throw.
class EndService {
public:
    virtual ~EndService() = default;
    virtual void end(int status) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    // Local date and time now.
    virtual QDateTime now() = 0;
    // A steadily rising count of seconds, unaffected by date changes.
    virtual double monotonicSeconds() = 0;
};

class RandomService {
public:
    virtual ~RandomService() = default;
    // Uniform in [0, 1).
    virtual float next() = 0;
    // Reseeds from the clock; never puts the generator back into an
    // earlier state, however often it is called within one clock tick.
    virtual void randomize() = 0;
    virtual void seed(std::uint64_t value) = 0;
};

struct Services {
    std::unique_ptr<MessageBoxService> messageBox;
    std::unique_ptr<EndService> end;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<RandomService> random;
};

// The service in the slot; a Real one is put there first when it is empty.
template <class Real, class T>
T &installedOr(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<Real>();
    return *slot;
}

// The installed services; real ones stand wherever nothing else was put.
// Until a message box is installed, boxes go to standard error and are
// answered OK, as suits a program without windows.
Services &services();
void installMessageBox(std::unique_ptr<MessageBoxService> s);
void installEnd(std::unique_ptr<EndService> s);
void installClock(std::unique_ptr<ClockService> s);
void installRandom(std::unique_ptr<RandomService> s);

// --- run-time operations built on the services --------------------------

MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString());
// The program's exit status: ended by the user ("終了", the window closed),
// or stopped by a refusal, which the shell must not take for success.
constexpr int kEndedStatus = 0;
constexpr int kRefusedStatus = 1;
// Stops the program at once; nothing after it runs.
[[noreturn]] void End(int status = kEndedStatus);
// A routine's refusal: the message box, then End with kRefusedStatus.
// Nothing after it runs.
[[noreturn]] void Refuse(const QString &text, const QString &title = QString(),
                         MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
// Seconds since midnight, with fractions: now, or of one reading of the
// clock (so that a date and a time read together agree around midnight).
double Timer();
double Timer(const QDateTime &reading);
// "yyyy/mm/dd" and "yyyy/mm/dd hh:mm:ss", now or of one reading.
QString DateText();
QString DateText(const QDateTime &reading);
QString DateTimeText();
QString DateTimeText(const QDateTime &reading);
float Rnd();
void Randomize();
ClockService &clockService();

} // namespace kirofen
