// SPDX-License-Identifier: MIT
// Prints one page with the program's real printer once a line comes on its
// standard input, so that a test can start several and let them print at
// the same moment; writes where the PDF went on its standard output.
// Usage: print_at_once JOB_NAME

#include "platform/services.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <iostream>
#include <string>

using namespace kirofen;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString job = QString::fromLocal8Bit(argv[1]);
    std::string go;
    std::getline(std::cin, go);
    const PrintOutcome outcome = printerService().printPage(
        [&job](QPainter &p, const QRectF &area) { p.drawText(area, Qt::AlignCenter, job); }, job);
    if (outcome.kind != PrintOutcome::Written) {
        std::fprintf(stderr, "not written: %s\n", qPrintable(outcome.reason));
        return 1;
    }
    std::printf("%s\n", outcome.file.toLocal8Bit().constData());
    return 0;
}
