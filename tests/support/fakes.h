// SPDX-License-Identifier: MIT
#pragma once
// Recording and scripted services for tests: the ground's (core_fakes.h)
// and the platform's printer and program file.

#include "core_fakes.h"
#include "platform/services.h"

namespace kirofen::testing {

class RecordingPrinter final : public PrinterService {
public:
    QList<QImage> pages;
    QStringList jobs;
    bool succeed = true;
    bool printImage(const QImage &image, const QString &jobName) override;
};

class FakeFiles final : public FileService {
public:
    std::optional<QDateTime> programDate = QDateTime(QDate(2005, 6, 26), QTime(12, 34, 56));
    QString programPath = QStringLiteral("/opt/kirofen/Kirofen");
    std::optional<QDateTime> modificationTime(const QString &path) override;
    QString programFilePath() override { return programPath; }
};

// The services a test usually wants, installed in place of the real ones.
struct TestServices : CoreTestServices {
    RecordingPrinter *printer;
    FakeFiles *files;
};
TestServices installTestServices();

} // namespace kirofen::testing
