// SPDX-License-Identifier: MIT
#include "forms/dealer.h"

#include "framework/wait.h"
#include "forms/game_state.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace kirofen {

namespace {

// While paused the timer is not needed: the pause going off calls poll().
// A slow look now and then still catches a pause cleared elsewhere.
constexpr int kPausedLookMs = 250;

double now() { return clockService().monotonicSeconds(); }

} // namespace

Dealer::Dealer()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Dealer::poll);
}

void Dealer::startTurn()
{
    timer_.stop();
    Deal_Count = 0;
    state_ = State::Waiting;
    dealAndWait();
    poll();
}

void Dealer::stop()
{
    if (state_ == State::Waiting)
        state_ = State::Stopping;
}

void Dealer::dealAndWait()
{
    ++Deal_Count;
    if (dealOnce)
        dealOnce();
    beginWait();
}

void Dealer::beginWait() { due_ = now() + static_cast<double>(T_Wait); }

void Dealer::poll()
{
    // A deal or a rest handler may begin a new turn; the loop below then
    // simply carries on with that one.
    if (running_)
        return;
    running_ = true;
    while (state_ != State::Resting) {
        if (Pause_Flag == 1 || now() < due_) {
            scheduleTimer();
            break;
        }
        if (state_ == State::Stopping || Deal_Count >= kDealsPerTurn) {
            rest();
            continue;
        }
        dealAndWait();
    }
    running_ = false;
}

void Dealer::scheduleTimer()
{
    if (Pause_Flag == 1) {
        timer_.start(kPausedLookMs);
        return;
    }
    const double remaining = due_ - now();
    timer_.start(std::max(0, static_cast<int>(std::ceil(remaining * 1000.0))));
}

void Dealer::rest()
{
    timer_.stop();
    state_ = State::Resting;
    if (onRest)
        onRest();
}

} // namespace kirofen
