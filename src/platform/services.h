// SPDX-License-Identifier: MIT
#pragma once
// The platform's services beside those of the ground (core/services.h):
// the printer and the program's file, behind small interfaces that tests
// replace, the message box that windows show, and the window system's
// events.

#include "core/services.h"

#include <QDateTime>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace kirofen {

// One page: paints it with p within area, the printable part of the page
// in p's device pixels.
using PagePainter = std::function<void(QPainter &p, const QRectF &area)>;

// What became of a print.
struct PrintOutcome {
    enum Kind {
        Printed, // on a printer
        Written, // to a PDF file
        Failed   // nothing anywhere
    };
    Kind kind = Failed;
    QString file;            // the PDF written
    QString unusableFolder;  // the documents folder, when the PDF went elsewhere
    QString reason;          // why nothing was printed, or why the folder was unusable
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Prints one page (A4 landscape) under the job's name.
    virtual PrintOutcome printPage(const PagePainter &page, const QString &jobName) = 0;
};

class FileService {
public:
    virtual ~FileService() = default;
    virtual std::optional<QDateTime> modificationTime(const QString &path) = 0;
    // The running program's own file.
    virtual QString programFilePath() = 0;
};

// Message boxes become windows, unless another message box was installed.
void installWidgetMessageBox();
// The real ones stand wherever nothing else was put.
void installPrinter(std::unique_ptr<PrinterService> s);
void installFiles(std::unique_ptr<FileService> s);

// Handles all pending events.
void DoEvents();
// The modification date and time of a file as "yyyy/mm/dd hh:mm:ss";
// empty when the file cannot be read.
QString FileDateTime(const QString &path);
// The running program's own file.
QString ProgramFilePath();
PrinterService &printerService();

} // namespace kirofen
