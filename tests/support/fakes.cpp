// SPDX-License-Identifier: MIT
#include "fakes.h"

namespace kirofen::testing {

MsgResult RecordingMessageBox::show(const QString &text, MsgButtons buttons, MsgIcon icon,
                                    const QString &title)
{
    shown.append({text, buttons, icon, title});
    if (answers.empty())
        return MsgResult::Ok;
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

void ThrowingEnd::end(int exitStatus)
{
    ++calls;
    status = exitStatus;
    throw EndCalled{};
}

void FakeClock::advance(double seconds)
{
    monotonic += seconds;
    current = current.addMSecs(static_cast<qint64>(seconds * 1000.0));
}

float SeededRandom::next()
{
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

bool RecordingPrinter::printImage(const QImage &image, const QString &jobName)
{
    if (!succeed)
        return false;
    pages.append(image);
    jobs.append(jobName);
    return true;
}

std::optional<QDateTime> FakeFiles::modificationTime(const QString &path)
{
    if (path == programPath)
        return programDate;
    return std::nullopt;
}

TestServices installTestServices()
{
    TestServices t{new RecordingMessageBox, new ThrowingEnd, new FakeClock,
                   new SeededRandom, new RecordingPrinter, new FakeFiles};
    installMessageBox(std::unique_ptr<MessageBoxService>(t.messages));
    installEnd(std::unique_ptr<EndService>(t.end));
    installClock(std::unique_ptr<ClockService>(t.clock));
    installRandom(std::unique_ptr<RandomService>(t.random));
    installPrinter(std::unique_ptr<PrinterService>(t.printer));
    installFiles(std::unique_ptr<FileService>(t.files));
    return t;
}

} // namespace kirofen::testing
