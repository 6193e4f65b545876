// SPDX-License-Identifier: MIT
#include "fakes.h"

namespace kirofen::testing {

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
    TestServices t{installCoreTestServices(), new RecordingPrinter, new FakeFiles};
    installPrinter(std::unique_ptr<PrinterService>(t.printer));
    installFiles(std::unique_ptr<FileService>(t.files));
    return t;
}

} // namespace kirofen::testing
