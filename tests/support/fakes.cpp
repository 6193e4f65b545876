// SPDX-License-Identifier: MIT
#include "fakes.h"

#include "platform/surface.h"

#include <QPainter>

namespace kirofen::testing {

// Paints only when succeed is set; a failing print stores no page and no job name, so pages and
// jobs always grow together.
PrintOutcome RecordingPrinter::printPage(const PagePainter &page, const QString &jobName)
{
    if (!succeed)
        return PrintOutcome{PrintOutcome::Failed, {}, {}, QStringLiteral("no paper")};
    // The picture starts white, so any area the page leaves unpainted reads as white when
    // compared.
    QImage image(kDesignWidthPx, kDesignHeightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block, so its painting has ended before the picture is
        // stored in pages.
        QPainter p(&image);
        page(p, QRectF(image.rect()));
    }
    pages.append(image);
    jobs.append(jobName);
    return outcome;
}

std::optional<QDateTime> FakeFiles::modificationTime(const QString &path)
{
    // Only the program's own path has a date; any other path gets nothing.
    if (path == programPath)
        return programDate;
    return std::nullopt;
}

TestServices installTestServices()
{
    // The raw pointers stay in the returned struct, so the test can read and script the fakes,
    // while ownership passes to the installed services.
    TestServices t{installCoreTestServices(), new RecordingPrinter, new FakeFiles};
    installPrinter(std::unique_ptr<PrinterService>(t.printer));
    installFiles(std::unique_ptr<FileService>(t.files));
    return t;
}

} // namespace kirofen::testing
