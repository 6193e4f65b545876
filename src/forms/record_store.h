// SPDX-License-Identifier: MIT
#pragma once
// The history of games: one SQLite file of finished and cut-off games with
// every click's reaction time.
//
// The file carries its schema version (PRAGMA user_version) and is brought
// up to the present one when opened. Each game is written with its clicks
// in one transaction, with the write-ahead log, so that a program killed at
// any moment loses at most the game it had not yet written. A file that
// cannot be read as a database is moved aside, never deleted, and a fresh
// one started in its place.

#include <QDateTime>
#include <QString>
#include <cmath>
#include <limits>
#include <vector>

class QTextStream;

namespace kirofen {

struct ClickRecord {
    int number = 0;
    int area = 0;
    bool ok = false;
    double reactionMs = std::numeric_limits<double>::quiet_NaN(); // NaN: not measured
    float waitS = 0;
    bool anMode = false;
};

struct GameRecord {
    qint64 id = 0;
    QDateTime startedUtc;
    int utcOffsetS = 0;
    int count = 0;
    float waitS = 0;
    int ok = 0;
    int ng = 0;
    double meanMs = std::numeric_limits<double>::quiet_NaN();
    double medianMs = std::numeric_limits<double>::quiet_NaN();
    bool finished = false;
    QString programVersion;
    std::vector<ClickRecord> clicks;

    // Mean and median of the measured reaction times of the OK clicks.
    void summarise();
    // OK clicks in percent of the judged ones; NaN without any.
    double accuracy() const;
};

class RecordStore {
public:
    static constexpr int kSchemaVersion = 2;

    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // The file in the user's data folder.
    static QString defaultPath();

    // Opens (creating, bringing up to date, or replacing a damaged file).
    // False when no database can be used; problem() then says why.
    bool open(const QString &path);
    bool isOpen() const { return open_; }
    QString path() const { return path_; }
    QString problem() const { return problem_; }
    // Where a damaged file was moved at opening; empty if none was.
    QString movedAside() const { return movedAside_; }

    // Writes the game and its clicks in one transaction; sets g.id.
    bool save(GameRecord &g);
    // Games, newest first; at most `limit` (all when negative).
    std::vector<GameRecord> games(int limit = -1, bool withClicks = false) const;
    // The fastest finished mean at that count and wait; NaN when none.
    double bestMean(int count, float waitS, qint64 exceptId = 0) const;

    // One row per game / per click, with a header row.
    bool writeGamesCsv(QTextStream &out) const;
    bool writeClicksCsv(QTextStream &out) const;

private:
    enum class Opening { Open, Damaged, Failed };
    Opening tryOpen();
    bool openFile();
    bool migrate();
    bool exec(const QString &sql);
    void moveAside();

    QString connection_;
    QString path_;
    QString problem_;
    QString movedAside_;
    bool open_ = false;
};

} // namespace kirofen
