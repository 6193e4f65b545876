// SPDX-License-Identifier: MIT
#pragma once
// Reading a PDF back with the tools of poppler-utils (scripts/setup.sh
// installs them).

#include <QString>
#include <QStringList>

namespace kirofen::testing {

// What the tool writes on its standard output; empty, with a warning, when
// it does not run or fails.
QString popplerOutput(const QString &tool, const QStringList &arguments);

// The text of a PDF in the order it was drawn, without white space.
QString pdfTextWithoutSpaces(const QString &path);

} // namespace kirofen::testing
