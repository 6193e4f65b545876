// SPDX-License-Identifier: MIT
#include "platform/services.h"

#include "core/display_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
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
