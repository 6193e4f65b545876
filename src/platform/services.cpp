// SPDX-License-Identifier: MIT
#include "platform/services.h"

#include "core/display_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kirofen {

namespace {

class WidgetMessageBox final : public MessageBoxService {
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

// The page as today: A4 landscape within margins of 10 mm.
QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// Paints the page; false when the painter could not start on the device.
bool paintPage(QPaintDevice &device, const PagePainter &page)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    page(painter, QRectF(painter.viewport()));
    return painter.end();
}

// A printout is the user's data: its file is made only where no file is,
// so that a name already taken, by this program or another at the same
// moment, gets a number ("…_2.pdf", "…_3.pdf") rather than being written
// over. An empty string and the reason when the folder takes no file.
QString claimPdfFile(QFile &file, const QString &folder, const QString &name, QString &reason)
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        reason = QFileInfo(folder).exists() ? QCoreApplication::translate("kirofen::Printing", "フォルダではありません")
                                            : QCoreApplication::translate("kirofen::Printing", "作れません");
        return QString();
    }
    const QDir dir(folder);
    constexpr int kMostNumbers = 100000;
    for (int n = 1; n <= kMostNumbers; ++n) {
        const QString path = dir.filePath(
            (n == 1 ? name : name + QLatin1Char('_') + QString::number(n)) + QStringLiteral(".pdf"));
        file.setFileName(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // Taken: the next number; anything else is the folder's fault.
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) {
            reason = file.errorString();
            return QString();
        }
    }
    reason = QCoreApplication::translate("kirofen::Printing", "空いている名前がありません");
    return QString();
}

class RealPrinter final : public PrinterService {
public:
    PrintOutcome printPage(const PagePainter &page, const QString &jobName) override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull())
            return onPrinter(info, page, jobName);
        return toPdf(page, jobName);
    }

private:
    static PrintOutcome onPrinter(const QPrinterInfo &info, const PagePainter &page, const QString &jobName)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(jobName);
        printer.setPageLayout(pageLayout());
        printer.setPrinterName(info.printerName());
        PrintOutcome outcome;
        if (paintPage(printer, page)) {
            outcome.kind = PrintOutcome::Printed;
        } else {
            outcome.reason = QCoreApplication::translate("kirofen::Printing", "プリンタ %1 が使えません").arg(info.printerName());
        }
        return outcome;
    }

    // No printer: the page goes to a PDF in the documents folder, or in the
    // home folder when that cannot take it.
    static PrintOutcome toPdf(const PagePainter &page, const QString &jobName)
    {
        QString safeName = jobName;
        safeName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
        PrintOutcome outcome;
        QFile file;
        QString path;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString home = QDir::homePath();
        if (!documents.isEmpty() && QDir(documents) != QDir(home)) {
            path = claimPdfFile(file, documents, safeName, outcome.reason);
            if (path.isEmpty())
                outcome.unusableFolder = documents;
        }
        if (path.isEmpty()) {
            QString reason;
            path = claimPdfFile(file, home, safeName, reason);
            if (path.isEmpty()) {
                outcome.reason = outcome.reason.isEmpty() ? reason : outcome.reason + QStringLiteral("; ") + reason;
                return outcome;
            }
        }
        bool painted = false;
        {
            QPdfWriter writer(&file);
            writer.setResolution(kPdfDotsPerInch);
            writer.setTitle(jobName);
            writer.setCreator(QCoreApplication::applicationName());
            writer.setPageLayout(pageLayout());
            painted = paintPage(writer, page);
        }
        file.close();
        if (!painted || file.error() != QFileDevice::NoError) {
            // The file was made for this print alone: nothing else is lost.
            outcome.reason = painted ? file.errorString() : QCoreApplication::translate("kirofen::Printing", "PDF を書けません");
            file.remove();
            return outcome;
        }
        outcome.kind = PrintOutcome::Written;
        outcome.file = path;
        return outcome;
    }

    // The writer's own resolution: that of a good printer.
    static constexpr int kPdfDotsPerInch = 1200;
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

// The platform's own services beside the ground's.
struct PlatformServices {
    std::unique_ptr<PrinterService> printer;
    std::unique_ptr<FileService> files;
};

PlatformServices &platformServices()
{
    static PlatformServices s;
    return s;
}

FileService &fileService() { return installedOr<RealFiles>(platformServices().files); }

} // namespace

void installWidgetMessageBox()
{
    if (!services().messageBox)
        installMessageBox(std::make_unique<WidgetMessageBox>());
}
void installPrinter(std::unique_ptr<PrinterService> s) { platformServices().printer = std::move(s); }
void installFiles(std::unique_ptr<FileService> s) { platformServices().files = std::move(s); }

PrinterService &printerService() { return installedOr<RealPrinter>(platformServices().printer); }

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString FileDateTime(const QString &path)
{
    const auto when = fileService().modificationTime(path);
    if (!when)
        return QString();
    return when->toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

QString ProgramFilePath() { return fileService().programFilePath(); }

} // namespace kirofen
