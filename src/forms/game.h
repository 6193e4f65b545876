// SPDX-License-Identifier: MIT
#pragma once
// The game's rules and state, apart from any window.
//
// A game lasts a chosen number of clicks. Each turn shows a reference
// colour and deals the twenty targets anew after every wait; a click on a
// target of the reference's colour is OK and begins a new turn, any other
// is NG. The click after the last one ends the game (it is not judged).
// The model announces what happened by signals; the window shows it.

#include "forms/dealer.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace kirofen {

class Game : public QObject {
    Q_OBJECT
public:
    static constexpr int kTargets = 20;
    using Board = std::array<std::int16_t, kTargets + 1>;

    enum class Phase { Idle, Playing, Ended };
    enum class Verdict { Ok, Ng, Over };

    struct Click {
        int area = 0;       // 1..20, the clicked target
        int number = 0;     // 1 for the game's first click
        Verdict verdict = Verdict::Ng;
        int reference = 0;  // colour entry of the reference
        int entry = 0;      // colour entry of the clicked target
        // Milliseconds from the showing of the deal judged against to the
        // press; NaN when either moment is unknown.
        double reactionMs = std::numeric_limits<double>::quiet_NaN();
    };

    Game();

    // Colour codes of the twenty entries; entry 0 is never dealt. The
    // fourth decimal is the mark: 0 plain, 1 disc, 2 small square.
    static const std::array<float, kTargets + 1> &colorTable();
    static float colorOf(int entry);

    // The number of clicks a game lasts; may change during a game.
    void setCount(int count);
    std::int16_t N_Game() const { return count_; }
    // Seconds between two deals.
    void setWait(float seconds);
    float wait() const;

    // Begins a game: counts back to zero, then the first turn.
    void start();
    // Puts the counts back to zero without starting (a fresh window).
    void clear();
    // A new reference and deal, superseding the turn in progress.
    void New_Turn();
    // One deal of the targets now (the dealer calls it on its schedule).
    void Deal_Colors();
    // Judges a click on area `area`: 1..20 a target, 0 the reference itself.
    // pressedAt: when the press happened, in seconds of the monotonic clock
    // (NaN: unknown).
    Verdict click(int area, double pressedAt = std::numeric_limits<double>::quiet_NaN());
    // The deal of that serial reached the screen at `at` (monotonic seconds).
    // A note for a deal that is no longer the present one is ignored.
    void noteBoardShown(int serial, double at);
    // Counts every deal of the program's life; names the deal on show.
    int dealSerial() const { return serial_; }
    // When the present deal was first shown, in seconds of the monotonic
    // clock; NaN until it has been.
    double shownAt() const { return shownAt_; }
    // Looks again at the clock and the pause (the pause may have gone off).
    void poll() { dealer_.poll(); }

    Phase phase() const { return phase_; }
    std::int16_t OK_Count() const { return ok_; }
    std::int16_t NG_Count() const { return ng_; }
    // Clicks so far in this game, including those after its end.
    int clicks() const { return clicks_; }
    // The game's nominal time: the waits of the deals made, in seconds.
    float Elapsed() const { return elapsed_; }
    // Entry 0 is the reference; 1..20 what each target shows.
    const Board &Target_Idx() const { return targets_; }
    // Deals made since the game started.
    int dealsMade() const { return deals_; }
    Dealer &dealer() { return dealer_; }

signals:
    void gameStarted();
    // A new reference stands (entry), the targets not yet dealt.
    void turnBegun(int reference);
    // The targets were dealt anew (Target_Idx holds them).
    void dealt();
    void clickJudged(const kirofen::Game::Click &click);
    // Once per game, at the click that ends it.
    void gameEnded();
    // The dealing came to rest after a start (once per start).
    void restedAfterStart();

private:
    void dealingRested();
    void setClicks(int clicks);

    Dealer dealer_;
    Phase phase_ = Phase::Idle;
    std::int16_t count_ = 0;
    std::int16_t ok_ = 0;
    std::int16_t ng_ = 0;
    int clicks_ = 0;
    float elapsed_ = 0;
    int deals_ = 0;
    Board targets_{};
    int startsAwaitingRest_ = 0;
    int serial_ = 0;
    double shownAt_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace kirofen
