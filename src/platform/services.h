// SPDX-License-Identifier: MIT
#pragma once
// Run-time services that the program reaches through small interfaces, so
// that tests can put recording or scripted versions in their place.

#include "platform/color.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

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

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Prints one page holding the image; false when nothing was printed.
    virtual bool printImage(const QImage &image, const QString &jobName) = 0;
};

class FileService {
public:
    virtual ~FileService() = default;
    virtual std::optional<QDateTime> modificationTime(const QString &path) = 0;
    // The running program's own file.
    virtual QString programFilePath() = 0;
};

struct Services {
    std::unique_ptr<MessageBoxService> messageBox;
    std::unique_ptr<EndService> end;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<RandomService> random;
    std::unique_ptr<PrinterService> printer;
    std::unique_ptr<FileService> files;
};

// The installed services; real ones stand wherever nothing else was put.
Services &services();
void installMessageBox(std::unique_ptr<MessageBoxService> s);
void installEnd(std::unique_ptr<EndService> s);
void installClock(std::unique_ptr<ClockService> s);
void installRandom(std::unique_ptr<RandomService> s);
void installPrinter(std::unique_ptr<PrinterService> s);
void installFiles(std::unique_ptr<FileService> s);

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
// Handles all pending events.
void DoEvents();
// Seconds since midnight, with fractions: now, or of one reading of the
// clock (so that a date and a time read together agree around midnight).
double Timer();
double Timer(const QDateTime &reading);
// "yyyy/mm/dd" and "yyyy/mm/dd hh:mm:ss", now or of one reading.
QString DateText();
QString DateText(const QDateTime &reading);
QString DateTimeText();
QString DateTimeText(const QDateTime &reading);
// The modification date and time of a file as "yyyy/mm/dd hh:mm:ss";
// empty when the file cannot be read.
QString FileDateTime(const QString &path);
float Rnd();
void Randomize();
// The running program's own file.
QString ProgramFilePath();
ClockService &clockService();
PrinterService &printerService();

} // namespace kirofen
