// SPDX-License-Identifier: MIT
// Writes games to the records file given, one after another without end,
// and says "saved N" after each; a test kills it at some moment.
#include "forms/record_store.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    kirofen::RecordStore store;
    if (!store.open(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
        return 1;
    }
    for (int n = 1;; ++n) {
        kirofen::GameRecord g;
        g.startedUtc = QDateTime::currentDateTimeUtc();
        g.count = 50;
        g.waitS = 0.5f;
        for (int i = 1; i <= 50; ++i) {
            kirofen::ClickRecord c;
            c.number = i;
            c.area = i % 20 + 1;
            c.ok = i % 3 != 0;
            c.reactionMs = 300 + i;
            g.clicks.push_back(c);
            ++(c.ok ? g.ok : g.ng);
        }
        g.finished = true;
        g.summarise();
        if (!store.save(g)) {
            std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
            return 1;
        }
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}
