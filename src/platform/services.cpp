// SPDX-License-Identifier: MIT
#include "platform/services.h"

#include "platform/display_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <random>

namespace kirofen {

namespace {

class RealMessageBox final : public MessageBoxService {
public:
    MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon,
                   const QString &title) override
    {
        QMessageBox box;
        box.setText(displayText(text));
        box.setWindowTitle(title.isEmpty() ? QStringLiteral("Kirofen") : title);
        switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        }
        if (buttons == MsgButtons::OkCancel)
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        else
            box.setStandardButtons(QMessageBox::Ok);
        return box.exec() == QMessageBox::Cancel ? MsgResult::Cancel : MsgResult::Ok;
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

// A printout is the user's data: a name already taken gets a number
// ("…_2.pdf", "…_3.pdf") rather than being written over.
QString freshPdfPath(const QDir &dir, const QString &name)
{
    QString path = dir.filePath(name + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pdf"));
    return path;
}

class RealPrinter final : public PrinterService {
public:
    bool printImage(const QImage &image, const QString &jobName) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(jobName);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        if (QPrinterInfo::defaultPrinter().isNull()) {
            // No printer: the page goes to a PDF in the documents folder.
            QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (dir.isEmpty())
                dir = QDir::homePath();
            QDir().mkpath(dir);
            QString safeName = jobName;
            safeName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), "_");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(freshPdfPath(QDir(dir), safeName));
        } else {
            printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
        }
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        const QRect page = painter.viewport();
        QSize size = image.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(image.rect());
        painter.drawImage(0, 0, image);
        return painter.end();
    }
};

class RealFiles final : public FileService {
public:
    std::optional<QDateTime> modificationTime(const QString &path) override
    {
        QFileInfo info(path);
        if (!info.exists())
            return std::nullopt;
        return info.lastModified();
    }
    QString programFilePath() override { return QCoreApplication::applicationFilePath(); }
};

template <class T, class Real>
T &ensure(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<Real>();
    return *slot;
}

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
void installPrinter(std::unique_ptr<PrinterService> s) { services().printer = std::move(s); }
void installFiles(std::unique_ptr<FileService> s) { services().files = std::move(s); }

static MessageBoxService &msgService() { return ensure<MessageBoxService, RealMessageBox>(services().messageBox); }
static EndService &endService() { return ensure<EndService, RealEnd>(services().end); }
ClockService &clockService() { return ensure<ClockService, RealClock>(services().clock); }
static RandomService &randomService() { return ensure<RandomService, RealRandom>(services().random); }
PrinterService &printerService() { return ensure<PrinterService, RealPrinter>(services().printer); }
static FileService &fileService() { return ensure<FileService, RealFiles>(services().files); }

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

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

QString FileDateTime(const QString &path)
{
    const auto when = fileService().modificationTime(path);
    if (!when)
        return QString();
    return when->toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

QString ProgramFilePath() { return fileService().programFilePath(); }

float Rnd() { return randomService().next(); }
void Randomize() { randomService().randomize(); }

} // namespace kirofen
