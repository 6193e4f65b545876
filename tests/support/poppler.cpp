// SPDX-License-Identifier: MIT
#include "poppler.h"

#include <QProcess>
#include <QRegularExpression>

namespace kirofen::testing {

QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    // Waits up to 60 s. A timeout, a crash or a nonzero exit code all give an empty string.
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s did not run (is poppler-utils installed? scripts/setup.sh installs it)", qPrintable(tool));
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfTextWithoutSpaces(const QString &path)
{
    // -raw keeps the drawing order, and "-" sends the text to standard output, where popplerOutput
    // reads it.
    QString text = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    // Compiled once. Every whitespace run is removed, so any line breaks pdftotext adds do not
    // matter.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    text.remove(space);
    return text;
}

} // namespace kirofen::testing
