// SPDX-License-Identifier: MIT
#include "forms/game.h"

#include "forms/game_state.h"
#include "numeric/random.h"
#include "numeric/work_values.h"
#include "draw/text.h"

#include <cmath>

namespace kirofen {

namespace {

constexpr std::array<float, Game::kTargets + 1> kColorTable = {
    0.999f,                  // white
    0.0f,    0.0001f,        // black
    0.9f,    0.9001f,        // red
    0.07f,   0.0701f,        // green
    0.009f,  0.0091f,        // blue
    0.99f,   0.9901f,        // yellow
    0.909f,  0.9091f,        // magenta
    0.099f,  0.0991f,        // cyan
    0.555f,  0.5551f,        // grey
    0.74f,   0.7401f,        // brown
    0.66f,   0.6601f,        // olive
};

} // namespace

const std::array<float, Game::kTargets + 1> &Game::colorTable() { return kColorTable; }

// Any entry outside 0 to kTargets yields 0.
float Game::colorOf(int entry)
{
    return entry >= 0 && entry <= kTargets ? kColorTable[static_cast<std::size_t>(entry)] : 0.0f;
}

Game::Game()
{
    // The dealer drives the game through these: each deal calls Deal_Colors and each rest calls
    // dealingRested.
    dealer_.dealOnce = [this] { Deal_Colors(); };
    dealer_.onRest = [this] { dealingRested(); };
}

void Game::setCount(int count) { count_ = static_cast<std::int16_t>(count); }

void Game::setWait(float seconds) { T_Wait = seconds; }

float Game::wait() const { return T_Wait; }

void Game::setClicks(int clicks)
{
    clicks_ = clicks;
    // The text routines' click count follows the game's.
    nCALC = static_cast<std::int16_t>(clicks);
}

void Game::clear()
{
    setClicks(0);
    ok_ = 0;
    ng_ = 0;
    phase_ = Phase::Idle;
}

void Game::start()
{
    setClicks(0);
    elapsed_ = 0;
    deals_ = 0;
    ok_ = 0;
    ng_ = 0;
    phase_ = Phase::Playing;
    emit gameStarted();
    // The closing step of a start waits until the dealing next rests.
    ++startsAwaitingRest_;
    New_Turn();
}

void Game::New_Turn()
{
    // Only the first drawn number is kept, as the turn's reference target.
    Rnd_Draw(kTargets, 1, kTargets);
    targets_[0] = static_cast<std::int16_t>(Rnd_Sel[1]);
    emit turnBegun(targets_[0]);
    dealer_.startTurn();
}

void Game::Deal_Colors()
{
    // elapsed_ grows by the wait at each deal: 12 deals at 1.5 s make 18 s.
    elapsed_ += T_Wait;
    ++deals_;
    // serial_ names this deal; shownAt_ stays NaN until noteBoardShown reports this serial.
    ++serial_;
    shownAt_ = std::numeric_limits<double>::quiet_NaN();
    Rnd_Draw(kTargets, 1, kTargets);
    for (std::size_t k = 1; k <= kTargets; ++k)
        targets_[k] = static_cast<std::int16_t>(Rnd_Sel[k]);
    emit dealt();
}

void Game::dealingRested()
{
    for (; startsAwaitingRest_ > 0; --startsAwaitingRest_)
        emit restedAfterStart();
}

void Game::noteBoardShown(int serial, double at)
{
    // Reports for an older deal, and repeats after the first, are ignored.
    if (serial == serial_ && std::isnan(shownAt_))
        shownAt_ = at;
}

Game::Verdict Game::click(int area, double pressedAt)
{
    Click c;
    // A press before the deal showed was aimed at the deal before it.
    if (pressedAt >= shownAt_)
        c.reactionMs = (pressedAt - shownAt_) * 1000.0;
    c.area = area;
    c.number = clicks_ + 1;
    c.reference = targets_[0];
    c.entry = area >= 0 && area <= kTargets ? targets_[static_cast<std::size_t>(area)] : 0;
    setClicks(c.number);
    // With count_ 10 the 11th click is Over: it is not judged, the dealer stops, and gameEnded is
    // emitted only by the first such click.
    if (c.number > count_) {
        c.verdict = Verdict::Over;
        dealer_.stop();
        const bool ending = phase_ != Phase::Ended;
        phase_ = Phase::Ended;
        emit clickJudged(c);
        if (ending)
            emit gameEnded();
        return c.verdict;
    }
    if (c.entry == c.reference) {
        ++ok_;
        c.verdict = Verdict::Ok;
        emit clickJudged(c);
        // Only a correct click starts a new turn; after a wrong one the same reference stays.
        New_Turn();
    } else {
        ++ng_;
        c.verdict = Verdict::Ng;
        emit clickJudged(c);
    }
    return c.verdict;
}

} // namespace kirofen
