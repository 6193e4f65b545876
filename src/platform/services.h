// SPDX-License-Identifier: MIT
#pragma once
// The platform's services beside those of the ground (core/services.h):
// the printer and the program's file, behind small interfaces that tests
// replace, the message box that windows show, and the window system's
// events.

#include "core/services.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

namespace kirofen {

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
