// SPDX-License-Identifier: MIT
// The records window: what it draws from a known history (table, bests,
// chart), the message when no history can be kept, its menu and the way
// back to the game.
#include "fakes.h"
#include "form_test.h"
#include "forms/form1.h"
#include "forms/form_records.h"
#include "forms/record_store.h"
#include "framework/an_mode.h"
#include "platform/app_setup.h"
#include "forms/form1_design.h"
#include "platform/current_form.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Known {
    const char *startedUtc; // all played in Japan, UTC + 9 h
    int count;
    float waitS;
    int ok, ng;
    double meanMs, medianMs;
    bool finished;
};

// Oldest first. The cut-off game has the fastest mean of all and would
// stretch the chart's scale down to 400: neither may happen.
const Known kGames[] = {
    {"2026-03-01T01:00:00Z", 10, 2.0f, 10, 0, 700, 690, true},
    {"2026-03-02T02:30:00Z", 10, 2.0f, 8, 2, 650, 640, true},
    {"2026-03-02T03:00:00Z", 10, 2.0f, 3, 0, 400, 400, false},
    {"2026-03-03T04:00:00Z", 20, 1.5f, 18, 2, 800, 790, true},
    {"2026-03-04T15:10:00Z", 10, 1.0f, 9, 1, kNone, kNone, true},
};

// A text op with its text trimmed, where it stands.
struct Text {
    QString text;
    double x, y;
};

} // namespace

class TestRecordsWindow : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        form_ = &fx_.form1();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        store_ = std::make_unique<RecordStore>();
        QVERIFY(store_->open(dir_->filePath(QStringLiteral("records.sqlite"))));
        for (const Known &k : kGames)
            save(k);
        form_->setRecordStore(*store_);
    }
    void tearDown() override
    {
        store_.reset();
        dir_.reset();
    }

private slots:
    // Newest first, one row each, in the players' local time; the cut-off
    // game is marked and is the only one marked.
    void tableRows()
    {
        openWindow();
        const QStringList expected[] = {
            {"2026/03/05 00:10", "10", "1", "9", "1", "90.0", "-", "-"},
            {"2026/03/03 13:00", "20", "1.5", "18", "2", "90.0", "800", "790"},
            {"2026/03/02 12:00", "10", "2", "3", "0", "100.0", "400", "400", "中断"},
            {"2026/03/02 11:30", "10", "2", "8", "2", "80.0", "650", "640"},
            {"2026/03/01 10:00", "10", "2", "10", "0", "100.0", "700", "690"},
        };
        double lastY = 0;
        for (const QStringList &row : expected) {
            const Text date = find(row.first(), 0, 120);
            QVERIFY2(date.y > lastY, qPrintable(row.first()));
            lastY = date.y;
            QCOMPARE(lineAt(date.y, 0, 120), row);
        }
        QCOMPARE(all(QStringLiteral("中断")).size(), 1);
    }

    // Only the last games fit the table; the chart numbers finished games
    // from the first one ever played, whatever the table shows.
    void tableKeepsTheLastGames()
    {
        for (int i = 0; i < Form_Records::kTableRows; ++i)
            save({"2026-04-01T00:00:00Z", 50, 3.0f, 50, 0, 500.0 + i, 500, true});
        openWindow();
        QVERIFY(all(QStringLiteral("2026/04/01 09:00")).size() == Form_Records::kTableRows);
        QVERIFY(all(QStringLiteral("2026/03/05 00:10")).isEmpty());
        // 4 finished games before, 15 now: numbered 1 to 19 along the axis.
        QVERIFY(!all(QStringLiteral("19")).isEmpty());
        QCOMPARE(all(QStringLiteral("19 ゲーム")).size(), 1);
    }

    // Bests per count and wait over finished games only, and the best
    // accuracy of all: the first game to reach it.
    void bests()
    {
        const RecordsSummary s = SummariseRecords(store_->games(), Form_Records::kTableRows,
                                                  Form_Records::kChartGames);
        QCOMPARE(s.finishedGames, 4);
        QCOMPARE(int(s.bests.size()), 3);
        struct Expect {
            int count;
            float wait;
            int games;
            double fastest;
            const char *on;
            double accuracy;
        };
        const Expect expect[] = {
            {10, 1.0f, 1, kNone, "", 90.0},
            {10, 2.0f, 2, 650, "2026/03/02", 100.0},
            {20, 1.5f, 1, 800, "2026/03/03", 90.0},
        };
        for (std::size_t i = 0; i < 3; ++i) {
            const RecordsBest &b = s.bests[i];
            QCOMPARE(b.count, expect[i].count);
            QCOMPARE(b.waitS, expect[i].wait);
            QCOMPARE(b.games, expect[i].games);
            QCOMPARE(std::isnan(b.fastestMeanMs), std::isnan(expect[i].fastest));
            if (!std::isnan(expect[i].fastest))
                QCOMPARE(b.fastestMeanMs, expect[i].fastest);
            QCOMPARE(b.fastestOn, QString::fromUtf8(expect[i].on));
            QCOMPARE(b.bestAccuracy, expect[i].accuracy);
        }
        QVERIFY(s.bestAccuracy);
        QCOMPARE(LocalStartText(*s.bestAccuracy), QStringLiteral("2026/03/01 10:00"));

        // The same on the window, in the bests' table.
        openWindow();
        const Text fastest = find(QStringLiteral("650"), 120, 210);
        QCOMPARE(lineAt(fastest.y, 120, 210),
                 QStringList({"10", "2", "2", "650", "2026/03/02", "100.0"}));
        QCOMPARE(lineAt(find(QStringLiteral("800"), 120, 210).y, 120, 210),
                 QStringList({"20", "1.5", "1", "800", "2026/03/03", "90.0"}));
        QVERIFY(find(QStringLiteral("100.0 %"), 200, 270).y > 0);
    }

    // The chart holds the four finished games: its span says so, and its
    // scale of means runs from the finished games' fastest, not from the
    // cut-off game's.
    void chartLeavesOutCutOffGames()
    {
        openWindow();
        QCOMPARE(all(QStringLiteral("4 ゲーム")).size(), 1);
        const Text axisBottom = find(QStringLiteral("650"), 0, 30);
        QVERIFY(axisBottom.y > 150);
        QVERIFY(inArea(QStringLiteral("400"), 0, 30).isEmpty());
        for (const char *number : {"1", "2", "3", "4"})
            QVERIFY2(!inArea(QString::fromLatin1(number), 30, 240, 165, 175).isEmpty(), number);
        QVERIFY(inArea(QStringLiteral("5"), 30, 240, 165, 175).isEmpty());
        // Three measured means as blue discs; the game without one has none.
        QSet<QPair<int, int>> centres;
        for (const SurfaceOp &op : window()->surface().ops())
            if (op.kind == SurfaceOp::Circle && op.y1 > 100 && op.y1 < 170 && op.x1 > 30 &&
                op.color == QColor(0, 0, 255))
                centres.insert({qRound(op.x1 * 10), qRound(op.y1 * 10)});
        QCOMPARE(centres.size(), 3);
    }

    void storeThatFailedToOpen()
    {
        QFile blocker(dir_->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecordStore failed;
        QVERIFY(!failed.open(dir_->filePath(QStringLiteral("blocker/sub/records.sqlite"))));
        QVERIFY(!failed.problem().isEmpty());
        form_->setRecordStore(failed);
        openWindow();
        QCOMPARE(all(QStringLiteral("記録を保存できません: ") + failed.problem()).size(), 1);
        QVERIFY(all(QStringLiteral("2026/03/01 10:00")).isEmpty());
        // Nothing to export either; the player is told.
        window()->chooseCsvFile = [this] { return dir_->filePath(QStringLiteral("out.csv")); };
        recordsMenu(2);
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        QVERIFY(fx_.fakes.messages->shown.at(0).text.contains(failed.problem()));
        QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("out.csv"))));
        // Back, and on again with a store that works: the window follows it.
        recordsMenu(0);
        form_->setRecordStore(*store_);
        openWindow();
        QCOMPARE(inArea(QStringLiteral("2026/03/01 10:00"), 0, 120).size(), 1);
    }

    // The fifth item of the game's menu opens the window; back and closing
    // return to the game, which then is the current form again.
    void openAndGoBack_data()
    {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("back item") << false;
        QTest::newRow("closing") << true;
    }
    void openAndGoBack()
    {
        QFETCH(bool, byClosing);
        QCOMPARE(form_->item(ctl::mnu_Form1, 4).caption(), QStringLiteral("       記録"));
        QCOMPARE(form_->item(ctl::mnu_Form1, 3).caption(), QStringLiteral("       終了"));
        openWindow();
        Form_Records *w = window();
        QCOMPARE(PubObj, w);
        QVERIFY(w->isVisible());
        QVERIFY(w->Caption().endsWith(QStringLiteral("Kirofen     記録")));
        const QStringList captions = {QStringLiteral("        <--- 戻る"), QStringLiteral("     印刷"),
                                      QStringLiteral("     CSV")};
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(w->item(ctl::mnu_Form_Records, i).caption(), captions.at(i));
        if (byClosing)
            w->close();
        else
            recordsMenu(0);
        QCOMPARE(form_->recordsWindow(), nullptr);
        QVERIFY(!w->isVisible());
        QCOMPARE(PubObj, form_);
        // Opened again, it is drawn once more on a cleared surface.
        openWindow();
        QCOMPARE(inArea(QStringLiteral("2026/03/01 10:00"), 0, 120).size(), 1);
    }

    void printsThroughThePrintPath()
    {
        openWindow();
        AN_Mode = false;
        recordsMenu(1);
        QCOMPARE(fx_.fakes.printer->pages.size(), 1);
        QCOMPARE(all(QStringLiteral("File Name : Kirofen")).size(), 1);
        QCOMPARE(PubObj, window());
    }

    void exportsCsv()
    {
        openWindow();
        const QString path = dir_->filePath(QStringLiteral("games.csv"));
        window()->chooseCsvFile = [&] { return path; };
        recordsMenu(2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + int(std::size(kGames)));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("started_at,")));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("2026-03-01T01:00:00.000Z,32400,10,2,10,0,1,")));
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        QCOMPARE(fx_.fakes.messages->shown.at(0).icon, MsgIcon::Information);

        // Cancelled: nothing written, nothing said; unwritable: said.
        window()->chooseCsvFile = [] { return QString(); };
        recordsMenu(2);
        QCOMPARE(fx_.fakes.messages->shown.size(), 1);
        QVERIFY(!window()->exportCsv(dir_->filePath(QStringLiteral("no/such/folder/games.csv"))));
        QCOMPARE(fx_.fakes.messages->shown.size(), 2);
        QCOMPARE(fx_.fakes.messages->shown.at(1).icon, MsgIcon::Warning);
    }

private:
    void save(const Known &k)
    {
        GameRecord g;
        g.startedUtc = QDateTime::fromString(QString::fromLatin1(k.startedUtc), Qt::ISODate);
        g.utcOffsetS = 9 * 3600;
        g.count = k.count;
        g.waitS = k.waitS;
        g.ok = k.ok;
        g.ng = k.ng;
        g.meanMs = k.meanMs;
        g.medianMs = k.medianMs;
        g.finished = k.finished;
        QVERIFY(store_->save(g));
    }
    void openWindow()
    {
        form_->item(ctl::mnu_Form1, 4).action()->trigger();
        QVERIFY(window());
    }
    Form_Records *window() const { return form_->recordsWindow(); }
    void recordsMenu(int index) { window()->item(ctl::mnu_Form_Records, index).action()->trigger(); }

    QList<Text> inArea(const QString &text, double x0, double x1, double y0 = 0, double y1 = 1e9) const
    {
        QList<Text> found;
        for (const SurfaceOp &op : window()->surface().ops())
            if (op.kind == SurfaceOp::Text && op.text.trimmed() == text && op.x1 >= x0 && op.x1 < x1 &&
                op.y1 >= y0 && op.y1 < y1)
                found.append({op.text.trimmed(), op.x1, op.y1});
        return found;
    }
    QList<Text> all(const QString &text) const { return inArea(text, -1e9, 1e9, -1e9, 1e9); }
    Text find(const QString &text, double x0, double x1) const
    {
        const QList<Text> found = inArea(text, x0, x1);
        if (found.size() != 1)
            qWarning() << text << "found" << found.size() << "times";
        return found.size() == 1 ? found.first() : Text{QString(), 0, 0};
    }
    // The non-blank texts printed on the line at y between x0 and x1, left to right.
    QStringList lineAt(double y, double x0, double x1) const
    {
        QList<Text> line;
        for (const SurfaceOp &op : window()->surface().ops())
            if (op.kind == SurfaceOp::Text && !op.text.trimmed().isEmpty() && std::abs(op.y1 - y) < 0.01 &&
                op.x1 >= x0 && op.x1 < x1)
                line.append({op.text.trimmed(), op.x1, op.y1});
        std::sort(line.begin(), line.end(), [](const Text &a, const Text &b) { return a.x < b.x; });
        QStringList texts;
        for (const Text &t : line)
            texts << t.text;
        return texts;
    }

    Form1 *form_ = nullptr;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RecordStore> store_;
};

QTEST_MAIN(TestRecordsWindow)
#include "test_records_window.moc"
