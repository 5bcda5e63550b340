// The one pacer of every match: a precise single-shot timer on the real clock that runs control
// ticks as a TickPacer has them due, wakes only when the next one is, and rests when told to: a
// stopped or paused game on one machine wakes nothing.
#pragma once

#include "TickPacer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class Pacer : public QObject {
public:
    // After the ticks of one wake-up, how many ran: whether ticks go on (false rests the pacer).
    using AfterTicks = std::function<bool(int ran)>;

    Pacer(TickPacer::RunTick runTick, AfterTicks afterTicks, QObject* parent = nullptr);

    // A resting pacer wakes: its next tick falls due now, and runs once the events waiting now
    // have run. A pacer that runs keeps its pace.
    void wake();
    // No tick runs until the next wake.
    void rest();
    bool resting() const { return !timer_.isActive() && !running_; }

    void setLatenessObserver(TickPacer::LatenessObserver observer) {
        pacer_.setLatenessObserver(std::move(observer));
    }

private:
    std::int64_t nowMicros() const { return clock_.nsecsElapsed() / 1000; }
    void onTimeout();

    TickPacer::RunTick runTick_;
    AfterTicks afterTicks_;
    TickPacer pacer_;
    QTimer timer_;
    QElapsedTimer clock_;
    // Inside onTimeout: a rest asked for by a tick holds.
    bool running_ = false;
    bool restAsked_ = false;
};
