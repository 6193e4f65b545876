// SPDX-License-Identifier: MIT
#include "forms/game_recorder.h"

#include "forms/game.h"
#include "framework/an_mode.h"
#include "platform/services.h"

#include <QCoreApplication>

namespace kirofen {

GameRecorder::GameRecorder(Game &game, RecordStore &store) : game_(game), store_(store)
{
    // gameStarted opens a new record. begin() first writes any game still in progress as
    // unfinished, so a restart never loses a record.
    connect(&game, &Game::gameStarted, this, [this] { begin(); });
    connect(&game, &Game::clickJudged, this, [this](const Game::Click &c) {
        // The Over click, which ends the game, is not recorded. Clicks that arrive when no record
        // is open are dropped.
        if (!inProgress_ || c.verdict == Game::Verdict::Over)
            return;
        ClickRecord r;
        r.number = c.number;
        r.area = c.area;
        r.ok = c.verdict == Game::Verdict::Ok;
        r.reactionMs = c.reactionMs;
        // The wait and AN_Mode are read at each click, so a change during a game shows up in the
        // clicks that follow it.
        r.waitS = game_.wait();
        r.anMode = AN_Mode;
        current_.clicks.push_back(r);
        // The record keeps its own OK and NG counts, covering only the clicks recorded since
        // begin().
        ++(r.ok ? current_.ok : current_.ng);
    });
    connect(&game, &Game::gameEnded, this, [this] { finish(true); });
}

void GameRecorder::begin()
{
    cutOff();
    const QDateTime now = clockService().now();
    current_ = GameRecord{};
    current_.startedUtc = now.toUTC();
    current_.utcOffsetS = now.offsetFromUtc();
    current_.count = game_.N_Game();
    current_.waitS = game_.wait();
    current_.programVersion = QCoreApplication::applicationVersion();
    inProgress_ = true;
}

void GameRecorder::cutOff()
{
    if (inProgress_)
        finish(false);
}

void GameRecorder::finish(bool finished)
{
    if (!inProgress_)
        return;
    inProgress_ = false;
    current_.finished = finished;
    // The count in force when the game ended; it may have been changed.
    current_.count = game_.N_Game();
    current_.summarise();
    // The earlier best is read before saving, so the new game is never compared with itself.
    // Cut-off games are never looked up and never count as best.
    const double earlierBest = finished ? store_.bestMean(current_.count, current_.waitS) : std::nan("");
    if (!store_.save(current_))
        current_.id = 0;
    const bool best = finished && !std::isnan(current_.meanMs) &&
                      (std::isnan(earlierBest) || current_.meanMs < earlierBest);
    emit saved(current_, best);
}

} // namespace kirofen
