#include "Pacer.h"

#include <algorithm>

Pacer::Pacer(TickPacer::RunTick runTick, AfterTicks afterTicks, QObject* parent)
    : QObject(parent), runTick_(std::move(runTick)), afterTicks_(std::move(afterTicks)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Pacer::onTimeout);
    clock_.start();
}

void Pacer::wake() {
    restAsked_ = false;
    if (running_ || timer_.isActive())
        return;
    pacer_.start(nowMicros());
    timer_.start(0);
}

void Pacer::rest() {
    timer_.stop();
    restAsked_ = running_;
}

void Pacer::onTimeout() {
    running_ = true;
    restAsked_ = false;
    const int ran = pacer_.runDue(nowMicros(), runTick_);
    const bool goOn = afterTicks_(ran) && !restAsked_;
    running_ = false;
    if (!goOn) {
        timer_.stop();
        return;
    }
    // Wakes when the next tick is due, rounded up to the millisecond: a timer that fired early
    // would only be started again.
    const std::int64_t wait = std::max<std::int64_t>(0, pacer_.nextDueMicros() - nowMicros());
    timer_.start(static_cast<int>((wait + 999) / 1000));
}
