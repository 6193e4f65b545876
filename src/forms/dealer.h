// SPDX-License-Identifier: MIT
#pragma once
// The schedule of a turn's deals, driven by the event loop's timers.
//
// A turn makes its first deal at once and one more after each wait of
// T_Wait seconds (the value when that wait began), 101 deals in all, and is
// over after the wait that follows the last one. The pause holds every wait;
// a wait whose time has passed ends as soon as the pause goes off. With
// T_Wait = 0 and no pause the deals follow each other without handling any
// event. A turn begun while another runs supersedes it. Nothing here nests
// an event loop or recurses, so steady play keeps the stack flat.

#include <QObject>
#include <QTimer>
#include <functional>

namespace kirofen {

class Dealer : public QObject {
    Q_OBJECT
public:
    static constexpr int kDealsPerTurn = 101;

    Dealer();

    // Makes one deal.
    std::function<void()> dealOnce;
    // Called when the dealing comes to rest: no turn is in progress.
    std::function<void()> onRest;

    // Begins a turn (superseding any other): first deal now, then waits.
    void startTurn();
    // The turn in progress makes no further deal; the dealing rests at the
    // end of the wait that runs now.
    void stop();
    // Looks again at the clock and the pause (the pause may have gone off).
    void poll();

    bool inProgress() const { return state_ != State::Resting; }
    // When the running wait ends, in seconds of the clock service.
    double dueTime() const { return due_; }

private:
    enum class State { Resting, Waiting, Stopping };
    void dealAndWait();
    void beginWait();
    void scheduleTimer();
    void rest();

    QTimer timer_;
    State state_ = State::Resting;
    double due_ = 0;
    bool running_ = false; // inside poll's loop
};

} // namespace kirofen
