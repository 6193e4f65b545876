// SPDX-License-Identifier: MIT
#include "forms/record_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace kirofen {

namespace {

// SQLite's result codes for a file that is no database or a damaged one.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// Qt reports SQLite's result code as text; it is converted to an int before comparing.
bool isDamage(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// NaN is stored as SQL NULL and read back as NaN, so an unmeasured time survives the round trip.
QVariant optional(double value) { return std::isnan(value) ? QVariant() : QVariant(value); }
double fromOptional(const QVariant &v)
{
    return v.isNull() ? std::numeric_limits<double>::quiet_NaN() : v.toDouble();
}

// The schema's steps: step n brings version n - 1 to version n.
const char *const kStep1[] = {
    "CREATE TABLE games (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL, count INTEGER NOT NULL,"
    " wait_s REAL NOT NULL, ok INTEGER NOT NULL, ng INTEGER NOT NULL, mean_ms REAL, median_ms REAL,"
    " finished INTEGER NOT NULL)",
    "CREATE TABLE clicks (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
    " click INTEGER NOT NULL, area INTEGER NOT NULL, ok INTEGER NOT NULL, reaction_ms REAL,"
    " PRIMARY KEY (game_id, click))",
};
// Every column added at step 2 either allows NULL or has a default, so version 1 rows stay valid.
// Older clicks have NULL wait_s, which games() fills in from their game's wait.
const char *const kStep2[] = {
    "ALTER TABLE games ADD COLUMN utc_offset_s INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE games ADD COLUMN program_version TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE clicks ADD COLUMN wait_s REAL",
    "ALTER TABLE clicks ADD COLUMN an_mode INTEGER NOT NULL DEFAULT 0",
};

QString csvField(const QString &text)
{
    // Only fields holding a comma, a quote or a newline get quoted. For example, a"b,c becomes
    // "a""b,c".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// One decimal place; NaN becomes an empty field. For example, 123.456 becomes 123.5.
QString csvNumber(double value) { return std::isnan(value) ? QString() : QString::number(value, 'f', 1); }

QString isoUtc(const QDateTime &t) { return t.toUTC().toString(Qt::ISODateWithMs); }

} // namespace

void GameRecord::summarise()
{
    std::vector<double> times;
    // Only OK clicks with a measured time count. NG clicks and NaN times are left out of both the
    // mean and the median.
    for (const ClickRecord &c : clicks)
        if (c.ok && !std::isnan(c.reactionMs))
            times.push_back(c.reactionMs);
    meanMs = medianMs = std::numeric_limits<double>::quiet_NaN();
    if (times.empty())
        return;
    double sum = 0;
    for (double t : times)
        sum += t;
    meanMs = sum / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    // With an even count the median is the average of the two middle values. Times 100, 200, 300,
    // 500 give (200 + 300) / 2 = 250. Three times give the middle one, times[1].
    medianMs = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

double GameRecord::accuracy() const
{
    const int judged = ok + ng;
    // For example, 3 OK and 1 NG give 75.0. With no judged clicks the result is NaN rather than a
    // division by zero.
    return judged ? 100.0 * ok / judged : std::numeric_limits<double>::quiet_NaN();
}

RecordStore::RecordStore()
{
    static std::atomic<int> counter{0};
    // Each store gets its own connection name, so two stores in one process never share a
    // connection. The counter is atomic, so names stay distinct even when stores are built on
    // several threads.
    connection_ = QStringLiteral("kirofen-records-%1").arg(++counter);
}

RecordStore::~RecordStore()
{
    // The connection exists only after a successful tryOpen(). Passing false to database() fetches
    // it without opening it again.
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

QString RecordStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/records.sqlite");
}

bool RecordStore::open(const QString &path)
{
    // Every call resets the state, so reopening starts clean. open_ stays false until the schema
    // is up to date.
    path_ = path;
    problem_.clear();
    movedAside_.clear();
    open_ = false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        problem_ = QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!openFile())
        return false;
    open_ = migrate();
    return open_;
}

// Damaged: the file is there but is no SQLite database, or fails its check.
RecordStore::Opening RecordStore::tryOpen()
{
    Opening result = Opening::Failed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        if (!db.isValid()) {
            problem_ = QStringLiteral("The SQLite driver of Qt is not installed.");
        } else {
            db.setDatabaseName(path_);
            if (!db.open()) {
                problem_ = db.lastError().text();
            } else {
                QSqlQuery check(db);
                const bool ran = check.exec(QStringLiteral("PRAGMA quick_check"));
                // quick_check returns the single row "ok" when the file is intact. Any other
                // answer, or a failure with a corruption code, counts as damage. Other failures
                // count as Failed and keep their error text.
                if (ran && check.next() && check.value(0).toString() == QLatin1String("ok"))
                    result = Opening::Open;
                else if (ran || isDamage(check.lastError()))
                    result = Opening::Damaged;
                else
                    problem_ = check.lastError().text();
            }
            if (result != Opening::Open)
                db.close();
        }
    }
    if (result != Opening::Open)
        QSqlDatabase::removeDatabase(connection_);
    return result;
}

bool RecordStore::openFile()
{
    // A file that does not even start as a database is moved aside before
    // SQLite touches it (or its log).
    QFile file(path_);
    // An SQLite file's 16-byte header begins with "SQLite format 3". An empty or missing file is
    // left alone, and SQLite creates or initialises it.
    if (file.open(QIODevice::ReadOnly) && file.size() > 0 && !file.read(16).startsWith("SQLite format 3")) {
        file.close();
        moveAside();
    }
    file.close();
    Opening opening = tryOpen();
    if (opening == Opening::Damaged) {
        moveAside();
        // The second try opens a new file at path_ once the damaged one has been moved out of the
        // way.
        opening = tryOpen();
    }
    // If the file could not be renamed, or one had already been moved aside during this open, the
    // second try still finds damage.
    if (opening == Opening::Damaged)
        problem_ = QStringLiteral("The records file %1 is damaged and cannot be moved aside.")
                       .arg(QDir::toNativeSeparators(path_));
    if (opening != Opening::Open)
        return false;
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    return true;
}

void RecordStore::moveAside()
{
    // If a target with the same second's stamp already exists, -2, -3 and so on are appended until
    // the name is free.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path_ + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);
    // At most one file is moved aside per open; once one has been moved, later calls do nothing.
    if (!movedAside_.isEmpty() || !QFile::rename(path_, target))
        return;
    movedAside_ = target;
    // The log and index of the damaged file belong with it.
    for (const char *suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(path_ + QLatin1String(suffix)))
            QFile::rename(path_ + QLatin1String(suffix), target + QLatin1String(suffix));
}

bool RecordStore::exec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(sql))
        return true;
    problem_ = q.lastError().text();
    return false;
}

bool RecordStore::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        problem_ = q.lastError().text();
        return false;
    }
    int version = q.value(0).toInt();
    q.finish();
    // A file from a newer schema is refused and left untouched.
    if (version > kSchemaVersion) {
        problem_ = QStringLiteral("The records file %1 was written by a newer version of the program.")
                       .arg(QDir::toNativeSeparators(path_));
        return false;
    }
    // Each step runs its statements and the user_version bump in one transaction, so a failure
    // leaves the file at the previous version.
    auto step = [&](auto &statements) {
        if (!db.transaction()) {
            problem_ = db.lastError().text();
            return false;
        }
        for (const char *sql : statements)
            if (!exec(QString::fromUtf8(sql))) {
                db.rollback();
                return false;
            }
        if (!exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1)) || !db.commit()) {
            db.rollback();
            return false;
        }
        ++version;
        return true;
    };
    // The steps fall through in order: version 0 runs step 1 and then step 2, and version 1 runs
    // only step 2.
    if (version == 0 && !step(kStep1))
        return false;
    if (version == 1 && !step(kStep2))
        return false;
    return true;
}

bool RecordStore::save(GameRecord &g)
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        problem_ = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO games (started_at, utc_offset_s, count, wait_s, ok, ng, mean_ms, median_ms, finished,"
        " program_version) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // program_version is NOT NULL, so a null version is written as an empty string.
    const QString version = g.programVersion.isNull() ? QStringLiteral("") : g.programVersion;
    for (const QVariant &v : {QVariant(isoUtc(g.startedUtc)), QVariant(g.utcOffsetS), QVariant(g.count),
                              QVariant(double(g.waitS)), QVariant(g.ok), QVariant(g.ng), optional(g.meanMs),
                              optional(g.medianMs), QVariant(g.finished ? 1 : 0), QVariant(version)})
        q.addBindValue(v);
    bool ok = q.exec();
    // The id of the new games row becomes the game_id of every click row.
    const qint64 id = q.lastInsertId().toLongLong();
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO clicks (game_id, click, area, ok, reaction_ms, wait_s, an_mode)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const ClickRecord &r : g.clicks) {
        // Inserting clicks stops at the first failure, whether of the game row or of a click.
        if (!ok)
            break;
        int at = 0;
        // The prepared click insert is rebound by position for each click.
        for (const QVariant &v : {QVariant(id), QVariant(r.number), QVariant(r.area), QVariant(r.ok ? 1 : 0),
                                  optional(r.reactionMs), QVariant(double(r.waitS)), QVariant(r.anMode ? 1 : 0)})
            c.bindValue(at++, v);
        ok = c.exec();
    }
    if (!ok || !db.commit()) {
        // The error reported is the commit's if every insert succeeded, otherwise that of the
        // failing click or game query. The rollback drops the games row too, so no partial game is
        // ever written.
        problem_ = (ok ? db.lastError() : (c.lastError().isValid() ? c.lastError() : q.lastError())).text();
        db.rollback();
        return false;
    }
    // g.id is set only after a successful commit.
    g.id = id;
    return true;
}

std::vector<GameRecord> RecordStore::games(int limit, bool withClicks) const
{
    std::vector<GameRecord> out;
    if (!open_)
        return out;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id, started_at, utc_offset_s, count, wait_s, ok, ng, mean_ms, median_ms,"
                             " finished, program_version FROM games ORDER BY id DESC LIMIT ?"));
    // SQLite treats a negative LIMIT as no limit, so the default -1 returns every game.
    q.addBindValue(limit);
    // A failed query returns an empty list, which looks the same as having no games.
    if (!q.exec())
        return out;
    while (q.next()) {
        GameRecord g;
        g.id = q.value(0).toLongLong();
        g.startedUtc = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
        g.utcOffsetS = q.value(2).toInt();
        g.count = q.value(3).toInt();
        g.waitS = q.value(4).toFloat();
        g.ok = q.value(5).toInt();
        g.ng = q.value(6).toInt();
        g.meanMs = fromOptional(q.value(7));
        g.medianMs = fromOptional(q.value(8));
        g.finished = q.value(9).toInt() != 0;
        g.programVersion = q.value(10).toString();
        out.push_back(g);
    }
    if (!withClicks)
        return out;
    QSqlQuery c(db);
    c.prepare(QStringLiteral("SELECT click, area, ok, reaction_ms, wait_s, an_mode FROM clicks"
                             " WHERE game_id = ? ORDER BY click"));
    for (GameRecord &g : out) {
        c.bindValue(0, g.id);
        // One prepared query is rebound for each game; if its query fails, that game is returned
        // without clicks.
        if (!c.exec())
            continue;
        while (c.next()) {
            ClickRecord r;
            r.number = c.value(0).toInt();
            r.area = c.value(1).toInt();
            r.ok = c.value(2).toInt() != 0;
            r.reactionMs = fromOptional(c.value(3));
            r.waitS = c.value(4).isNull() ? g.waitS : c.value(4).toFloat();
            r.anMode = c.value(5).toInt() != 0;
            g.clicks.push_back(r);
        }
    }
    return out;
}

double RecordStore::bestMean(int count, float waitS, qint64 exceptId) const
{
    if (!open_)
        return std::numeric_limits<double>::quiet_NaN();
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Waits are compared within 0.001, because they come from floats stored as REAL. The default
    // exceptId 0 excludes no row that save() wrote, since SQLite assigns ids from 1.
    q.prepare(QStringLiteral("SELECT MIN(mean_ms) FROM games WHERE finished = 1 AND mean_ms IS NOT NULL"
                             " AND count = ? AND abs(wait_s - ?) < 0.001 AND id <> ?"));
    q.addBindValue(count);
    q.addBindValue(double(waitS));
    q.addBindValue(exceptId);
    if (!q.exec() || !q.next())
        return std::numeric_limits<double>::quiet_NaN();
    // MIN over no matching rows returns one NULL row, which becomes NaN.
    return fromOptional(q.value(0));
}

bool RecordStore::writeGamesCsv(QTextStream &out) const
{
    if (!open_)
        return false;
    out << "started_at,utc_offset_s,count,wait_s,ok,ng,finished,mean_reaction_ms,median_reaction_ms,"
           "program_version\n";
    auto all = games();
    // games() returns the newest first; reversing it makes the file run from oldest to newest.
    std::reverse(all.begin(), all.end());
    for (const GameRecord &g : all)
        out << isoUtc(g.startedUtc) << ',' << g.utcOffsetS << ',' << g.count << ',' << QString::number(g.waitS)
            << ',' << g.ok << ',' << g.ng << ',' << (g.finished ? 1 : 0) << ',' << csvNumber(g.meanMs) << ','
            << csvNumber(g.medianMs) << ',' << csvField(g.programVersion) << '\n';
    out.flush();
    return out.status() == QTextStream::Ok;
}

bool RecordStore::writeClicksCsv(QTextStream &out) const
{
    if (!open_)
        return false;
    out << "started_at,click,area,ok,reaction_ms,wait_s,an_mode\n";
    // Each click row carries its game's started_at, which is what ties it to its row in the games
    // file.
    auto all = games(-1, true);
    std::reverse(all.begin(), all.end());
    for (const GameRecord &g : all)
        for (const ClickRecord &c : g.clicks)
            out << isoUtc(g.startedUtc) << ',' << c.number << ',' << c.area << ',' << (c.ok ? 1 : 0) << ','
                << csvNumber(c.reactionMs) << ',' << QString::number(c.waitS) << ',' << (c.anMode ? 1 : 0)
                << '\n';
    out.flush();
    // The status is read after flushing, so a failed write to the device shows up as false.
    return out.status() == QTextStream::Ok;
}

} // namespace kirofen
