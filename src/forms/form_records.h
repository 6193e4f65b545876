// SPDX-License-Identifier: MIT
#pragma once
// The records window: the last games as a ruled table, the personal bests,
// and a chart of the finished games, all drawn with the program's own
// drawing, table and figure routines. Its menu leads back to the game,
// prints the window or writes the games to a CSV file.

#include "forms/record_store.h"
#include "platform/control_names.h"
#include "forms/side_window.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

// The records window's own controls, beside the standard ones.
#define KIROFEN_RECORDS_CONTROL_NAMES(X) X(mnu_Form_Records)
KIROFEN_DECLARE_CONTROL_NAMES(KIROFEN_RECORDS_CONTROL_NAMES, records)

namespace kirofen {

// The fastest mean and the best accuracy at one count and wait, over the
// finished games.
struct RecordsBest {
    int count = 0;
    float waitS = 0;
    int games = 0;
    double fastestMeanMs = std::numeric_limits<double>::quiet_NaN(); // NaN: none measured
    QString fastestOn;                                               // local date of that game
    double bestAccuracy = std::numeric_limits<double>::quiet_NaN();
};

// What the window shows, worked out from the history.
struct RecordsSummary {
    std::vector<GameRecord> recent; // newest first
    std::vector<GameRecord> chart;  // finished games, oldest first
    int chartFirstNumber = 1;       // number of chart.front() among all finished games, from 1
    int finishedGames = 0;
    std::vector<RecordsBest> bests; // by count, then wait
    std::optional<GameRecord> bestAccuracy;
};

// newestFirst: every game of the history, newest first (as the store
// gives them).
RecordsSummary SummariseRecords(const std::vector<GameRecord> &newestFirst, int tableRows,
                                int chartGames);
// When the game began, in the player's local time then: yyyy/MM/dd HH:mm.
QString LocalStartText(const GameRecord &game);

class Form_Records : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kTableRows = 15;
    static constexpr int kChartGames = 40;
    static constexpr int kBestRows = 15;

    // store: the history (which may have failed to open); home: the form
    // that the back item and closing return to.
    explicit Form_Records(const RecordStore &store, Form *home = nullptr);
    ~Form_Records() override;

    // Opens the window, makes it current and draws the records.
    void Form_Load();
    void mnu_Form_Records_Click(int index);
    // Draws the records afresh from the store.
    void drawRecords();
    // Writes every game to the file; tells the player when it cannot.
    bool exportCsv(const QString &path);
    // Asks where the CSV goes; empty to cancel. Tests put their own here.
    std::function<QString()> chooseCsvFile;

    const RecordStore &store() const { return store_; }


private:
    void createControls();
    void drawTable(const RecordsSummary &summary);
    void drawBests(const RecordsSummary &summary);
    void drawChart(const RecordsSummary &summary);

    const RecordStore &store_;
};

} // namespace kirofen
