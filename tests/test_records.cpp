// SPDX-License-Identifier: MIT
// The history of games: reaction times as the clock implies them, games
// written whole whatever moment the writer dies, damaged and unwritable
// files, the first schema brought up to date, the CSV export, and the count
// and wait remembered between two runs.
#include "fakes.h"
#include "form_test.h"
#include "forms/form1.h"
#include "forms/game.h"
#include "forms/game_recorder.h"
#include "forms/record_store.h"
#include "forms/form1_design.h"

#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <sys/stat.h>

using namespace kirofen;
using namespace kirofen::testing;

namespace {

int areaShowing(const Game &game, bool matching)
{
    for (int k = 1; k <= Game::kTargets; ++k)
        if ((game.Target_Idx()[k] == game.Target_Idx()[0]) == matching)
            return k;
    return -1;
}

// Runs one statement on the file with a connection of its own.
QStringList query(const QString &path, const QString &sql)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql))
                while (q.next())
                    rows << q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return rows;
}

GameRecord sampleGame(const QString &version)
{
    GameRecord g;
    g.startedUtc = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    g.utcOffsetS = 9 * 3600;
    g.count = 10;
    g.waitS = 1.5f;
    g.ok = 1;
    g.ng = 1;
    g.finished = true;
    g.programVersion = version;
    ClickRecord ok;
    ok.number = 1;
    ok.area = 4;
    ok.ok = true;
    ok.reactionMs = 412.25;
    ok.waitS = 1.5f;
    ClickRecord ng = ok;
    ng.number = 2;
    ng.ok = false;
    ng.reactionMs = std::nan("");
    ng.anMode = true;
    g.clicks = {ok, ng};
    g.summarise();
    return g;
}

} // namespace

class TestRecords : public FormTest {
    Q_OBJECT
protected:
    void setUp() override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

private slots:
    // Seven right and three wrong clicks: the record holds each click's
    // time from its deal's showing to the press, as the clock gave them.
    void reactionTimesAsTheClockImplies()
    {
        RecordStore store;
        QVERIFY2(store.open(path()), qPrintable(store.problem()));
        Game game;
        GameRecorder recorder(game, store);
        QList<bool> best;
        connect(&recorder, &GameRecorder::saved, this, [&](const GameRecord &, bool b) { best << b; });
        FakeClock &clock = *fx_.fakes.clock;
        game.setCount(10);
        game.setWait(2);
        game.start();

        std::map<int, double> shownAt;
        std::vector<double> expected;
        const bool right[] = {true, false, true, true, false, true, true, false, true, true};
        for (int i = 0; i < 10; ++i) {
            // The first press comes before its deal has reached the screen.
            if (i > 0 && !shownAt.count(game.dealSerial())) {
                shownAt[game.dealSerial()] = clock.monotonic;
                game.noteBoardShown(game.dealSerial(), clock.monotonic);
            }
            // A late note of an earlier deal changes nothing.
            game.noteBoardShown(game.dealSerial() - 1, clock.monotonic);
            clock.advance(0.25 + 0.01 * i);
            expected.push_back(i == 0 ? std::nan("") : (clock.monotonic - shownAt[game.dealSerial()]) * 1000);
            game.click(areaShowing(game, right[i]), clock.monotonic);
        }
        QVERIFY(best.isEmpty());
        game.click(1, clock.monotonic);
        QCOMPARE(best, QList<bool>({true}));

        const auto games = store.games(-1, true);
        QCOMPARE(int(games.size()), 1);
        const GameRecord &g = games[0];
        QVERIFY(g.finished);
        QCOMPARE(g.ok, 7);
        QCOMPARE(g.ng, 3);
        QCOMPARE(g.count, 10);
        QCOMPARE(g.waitS, 2.0f);
        QCOMPARE(int(g.clicks.size()), 10);
        std::vector<double> okTimes;
        for (int i = 0; i < 10; ++i) {
            const ClickRecord &c = g.clicks[static_cast<std::size_t>(i)];
            QCOMPARE(c.number, i + 1);
            QCOMPARE(c.ok, right[i]);
            if (std::isnan(expected[static_cast<std::size_t>(i)]))
                QVERIFY(std::isnan(c.reactionMs));
            else
                QVERIFY2(qAbs(c.reactionMs - expected[static_cast<std::size_t>(i)]) < 1e-6,
                         qPrintable(QString::number(c.reactionMs)));
            if (right[i] && !std::isnan(c.reactionMs))
                okTimes.push_back(c.reactionMs);
        }
        double sum = 0;
        for (double t : okTimes)
            sum += t;
        QVERIFY(qAbs(g.meanMs - sum / okTimes.size()) < 1e-6);
        std::sort(okTimes.begin(), okTimes.end());
        // The first OK click was not measured: six times, the median between two.
        QCOMPARE(int(okTimes.size()), 6);
        QVERIFY(qAbs(g.medianMs - (okTimes[2] + okTimes[3]) / 2) < 1e-6);
    }

    // A game cut off by a new start is kept, marked unfinished, and does
    // not count for the best.
    void cutOffGameKeptUnfinished()
    {
        RecordStore store;
        QVERIFY(store.open(path()));
        Game game;
        GameRecorder recorder(game, store);
        game.setCount(10);
        game.setWait(2);
        game.start();
        game.noteBoardShown(game.dealSerial(), fx_.fakes.clock->monotonic);
        fx_.fakes.clock->advance(0.1);
        game.click(areaShowing(game, true), fx_.fakes.clock->monotonic);
        game.start();
        const auto games = store.games();
        QCOMPARE(int(games.size()), 1);
        QVERIFY(!games[0].finished);
        QCOMPARE(games[0].ok, 1);
        QVERIFY(std::isnan(store.bestMean(10, 2)));
    }

    // Killed while it writes game after game: every game in the file is
    // whole and the file is sound.
    void killedWriterLeavesWholeGames()
    {
        QProcess writer;
        writer.start(QStringLiteral(KIROFEN_RECORDS_WRITER), {path()});
        QVERIFY(writer.waitForStarted());
        QByteArray out;
        while (out.count('\n') < 25 && writer.waitForReadyRead(20000))
            out += writer.readAllStandardOutput();
        QVERIFY2(out.count('\n') >= 25, writer.readAllStandardError().constData());
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        QCOMPARE(query(path(), QStringLiteral("PRAGMA integrity_check")), QStringList({"ok"}));
        const QStringList incomplete = query(
            path(), QStringLiteral("SELECT g.id FROM games g LEFT JOIN clicks c ON c.game_id = g.id"
                                   " GROUP BY g.id HAVING COUNT(c.click) <> 50 OR g.ok + g.ng <> 50"));
        QCOMPARE(incomplete, QStringList());
        RecordStore store;
        QVERIFY(store.open(path()));
        QVERIFY(store.movedAside().isEmpty());
        QVERIFY(int(store.games().size()) >= 25);
    }

    // A file that is no database is moved aside with its log, kept as it
    // was, and a fresh file takes its place.
    void damagedFileMovedAside()
    {
        const QByteArray junk("this is not a database, only words standing in its place........");
        {
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk.repeated(100));
            QFile wal(path() + "-wal");
            QVERIFY(wal.open(QIODevice::WriteOnly));
            wal.write("stale");
        }
        RecordStore store;
        QVERIFY2(store.open(path()), qPrintable(store.problem()));
        QVERIFY(!store.movedAside().isEmpty());
        QVERIFY(store.movedAside().startsWith(path() + ".damaged-"));
        QFile moved(store.movedAside());
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), junk.repeated(100));
        QVERIFY(QFile::exists(store.movedAside() + "-wal"));
        GameRecord g = sampleGame("1");
        QVERIFY(store.save(g));
        QCOMPARE(int(store.games().size()), 1);
    }

    // Where the data folder cannot be made, the store says why and the
    // game plays on to its end.
    void unwritableFolderKeepsTheGamePlayable()
    {
        QFile blocker(dir_->filePath("data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecordStore store;
        QVERIFY(!store.open(dir_->filePath("data/records.sqlite")));
        QVERIFY(!store.problem().isEmpty());

        Game game;
        GameRecorder recorder(game, store);
        int saved = 0;
        connect(&recorder, &GameRecorder::saved, this, [&](const GameRecord &g, bool) {
            ++saved;
            QCOMPARE(g.id, qint64(0));
        });
        game.setCount(10);
        game.setWait(2);
        game.start();
        for (int i = 0; i < 11; ++i)
            game.click(areaShowing(game, true));
        QCOMPARE(game.phase(), Game::Phase::Ended);
        QCOMPARE(int(game.OK_Count()), 10);
        QCOMPARE(saved, 1);
    }

    // A file of the first schema opens with its rows, the new columns at
    // their defaults, and takes new games.
    void firstSchemaBroughtUpToDate()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(path());
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *sql :
                 {"CREATE TABLE games (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL, count INTEGER NOT NULL,"
                  " wait_s REAL NOT NULL, ok INTEGER NOT NULL, ng INTEGER NOT NULL, mean_ms REAL, median_ms REAL,"
                  " finished INTEGER NOT NULL)",
                  "CREATE TABLE clicks (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
                  " click INTEGER NOT NULL, area INTEGER NOT NULL, ok INTEGER NOT NULL, reaction_ms REAL,"
                  " PRIMARY KEY (game_id, click))",
                  "INSERT INTO games VALUES (1, '2025-01-02T03:04:05.000Z', 20, 0.5, 15, 5, 480.5, 470, 1)",
                  "INSERT INTO clicks VALUES (1, 1, 7, 1, 480.5)", "PRAGMA user_version = 1"})
                QVERIFY2(q.exec(QString::fromUtf8(sql)), sql);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));

        RecordStore store;
        QVERIFY2(store.open(path()), qPrintable(store.problem()));
        QCOMPARE(query(path(), QStringLiteral("PRAGMA user_version")),
                 QStringList({QString::number(RecordStore::kSchemaVersion)}));
        auto games = store.games(-1, true);
        QCOMPARE(int(games.size()), 1);
        QCOMPARE(games[0].startedUtc, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC));
        QCOMPARE(games[0].count, 20);
        QCOMPARE(games[0].ok, 15);
        QCOMPARE(games[0].meanMs, 480.5);
        QCOMPARE(games[0].utcOffsetS, 0);
        QCOMPARE(int(games[0].clicks.size()), 1);
        QCOMPARE(games[0].clicks[0].reactionMs, 480.5);
        QCOMPARE(games[0].clicks[0].waitS, 0.5f); // the game's wait stands in
        QCOMPARE(store.bestMean(20, 0.5f), 480.5);
        GameRecord g = sampleGame("1");
        QVERIFY(store.save(g));
        QCOMPARE(int(store.games().size()), 2);
    }

    // One row per game and per click, times in ISO 8601, unmeasured times
    // empty, a field with a comma quoted.
    void csvExport()
    {
        RecordStore store;
        QVERIFY(store.open(path()));
        GameRecord g = sampleGame("1.0, \"test\"");
        QVERIFY(store.save(g));
        QString games, clicks;
        QTextStream gs(&games), cs(&clicks);
        QVERIFY(store.writeGamesCsv(gs));
        QVERIFY(store.writeClicksCsv(cs));
        QCOMPARE(games, QStringLiteral("started_at,utc_offset_s,count,wait_s,ok,ng,finished,mean_reaction_ms,"
                                       "median_reaction_ms,program_version\n"
                                       "2026-03-04T05:06:07.890Z,32400,10,1.5,1,1,1,412.3,412.3,"
                                       "\"1.0, \"\"test\"\"\"\n"));
        QCOMPARE(clicks, QStringLiteral("started_at,click,area,ok,reaction_ms,wait_s,an_mode\n"
                                        "2026-03-04T05:06:07.890Z,1,4,1,412.3,1.5,0\n"
                                        "2026-03-04T05:06:07.890Z,2,4,0,,1.5,1\n"));
    }

    // The chosen count and wait come back at the next loading; without
    // anything remembered the window opens as it always did.
    void countAndWaitRemembered()
    {
        QSettings settings(dir_->filePath("settings.ini"), QSettings::IniFormat);
        {
            Form1 &form = loadedForm(settings);
            QCOMPARE(int(form.game().N_Game()), 0);
            QVERIFY(!form.item(ctl::cmdStart).visible());
            QTest::mouseClick(form.item(ctl::optN, 2).widget(), Qt::LeftButton);
            form.item(ctl::vscT_Wait).setValue(35);
        }
        Form1 &form = loadedForm(settings);
        QCOMPARE(int(form.game().N_Game()), 50);
        QVERIFY(form.item(ctl::optN, 2).value());
        QVERIFY(form.item(ctl::cmdStart).visible());
        QCOMPARE(form.item(ctl::vscT_Wait).value(), 35);
        QCOMPARE(form.game().wait(), 3.5f);
    }

    // Loading puts back what was remembered without writing the settings
    // file again; a choice that changes it still does.
    void loadingLeavesTheSettingsFileAlone()
    {
        const QString file = dir_->filePath("settings.ini");
        {
            QSettings settings(file, QSettings::IniFormat);
            Form1 &form = loadedForm(settings);
            QTest::mouseClick(form.item(ctl::optN, 2).widget(), Qt::LeftButton);
            form.item(ctl::vscT_Wait).setValue(35);
            form.setColourMarks(true);
            settings.sync();
        }
        auto written = [&file] {
            struct stat st {};
            return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t before = written();
        QVERIFY(before != 0);
        QSettings settings(file, QSettings::IniFormat);
        Form1 &form = loadedForm(settings);
        QCOMPARE(int(form.game().N_Game()), 50);
        QCOMPARE(form.item(ctl::vscT_Wait).value(), 35);
        QVERIFY(form.colourMarks());
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(written(), before);

        form.item(ctl::vscT_Wait).setValue(36);
        settings.sync();
        QVERIFY(written() != before);
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("game/wait_tenths").toInt(), 36);
    }

private:
    QString path() const { return dir_->filePath("records.sqlite"); }
    Form1 &loadedForm(QSettings &settings)
    {
        Form1 &form = fx_.adopt(std::make_unique<Form1>());
        form.rememberSettings(settings);
        form.Form_Load();
        return form;
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(TestRecords)
#include "test_records.moc"
