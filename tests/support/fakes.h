// SPDX-License-Identifier: MIT
#pragma once
// Recording and scripted services for tests: the ground's (core_fakes.h)
// and the platform's printer and program file.

#include "core_fakes.h"
#include "platform/services.h"

#include <QImage>

namespace kirofen::testing {

// Paints each page into a picture of the design's size (1024 x 768, one
// design pixel a pixel) and answers with outcome, written to a PDF unless
// told otherwise; a failing one paints nothing.
class RecordingPrinter final : public PrinterService {
public:
    QList<QImage> pages;
    QStringList jobs;
    bool succeed = true;
    PrintOutcome outcome{PrintOutcome::Written, QStringLiteral("/home/player/Documents/page.pdf"), {}, {}};
    PrintOutcome printPage(const PagePainter &page, const QString &jobName) override;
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
