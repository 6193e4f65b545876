// SPDX-License-Identifier: MIT
// Prints pages with the program's real printer, one after another, once a
// line comes on its standard input, so that a test can start several and
// let them print at the same moment; each page says which program and
// which page it is ("MARK-3"). Writes where each PDF went on its standard
// output, a line each.
// Usage: print_at_once JOB_NAME MARK PAGES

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
    if (argc != 4)
        return 2;
    const QString job = QString::fromLocal8Bit(argv[1]);
    const QString mark = QString::fromLocal8Bit(argv[2]);
    const int pages = QString::fromLocal8Bit(argv[3]).toInt();
    std::string go;
    std::getline(std::cin, go);
    for (int page = 1; page <= pages; ++page) {
        const QString text = mark + QLatin1Char('-') + QString::number(page);
        const PrintOutcome outcome = printerService().printPage(
            [&text](QPainter &p, const QRectF &area) { p.drawText(area, Qt::AlignCenter, text); }, job);
        if (outcome.kind != PrintOutcome::Written) {
            std::fprintf(stderr, "not written: %s\n", qPrintable(outcome.reason));
            return 1;
        }
        std::printf("%s\n", outcome.file.toLocal8Bit().constData());
    }
    return 0;
}
