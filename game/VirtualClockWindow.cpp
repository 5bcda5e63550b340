/*
 * Keeps the moment each timer is next due and jumps the clock from one such moment to the next,
 * running the handlers at each. Handlers may change the timers, so the next one is looked up
 * afresh after every tick.
 */
#include "VirtualClockWindow.h"

// Interval 1 set at 100 ms is due at 110, by the 10 ms floor.
void VirtualClockWindow::restart(Timer& timer) {
    timer.due = clock_.now + timer_rules::effectivePeriodMs(timer.setting.interval());
}

void VirtualClockWindow::setTimerEnabled(GameTimer which, bool enabled) {
    Timer& timer = clock_.timers[index(which)];
    if (timer.setting.setEnabled(enabled))
        restart(timer);
}

void VirtualClockWindow::setTimerInterval(GameTimer which, std::uint32_t milliseconds) {
    Timer& timer = clock_.timers[index(which)];
    if (timer.setting.setInterval(milliseconds))
        restart(timer);
}

void VirtualClockWindow::showScore(ScoreItem item, std::int64_t score) {
    clock_.scoresWritten = true;
    const auto index = static_cast<std::size_t>(item);
    const std::string caption = ::scoreCaption(index, score);
    std::string& shown = captions_[index];
    if (shown == caption)
        return;
    shown = caption;
    ++captionWrites_;
}

VirtualClockWindow::Timer* VirtualClockWindow::nextDue() {
    Timer* next = nullptr;
    for (Timer& timer : clock_.timers)
        if (timer.setting.periodMs() != 0 && (!next || timer.due < next->due))
            next = &timer;
    return next;
}

void VirtualClockWindow::fire(Timer& timer) {
    const auto which = static_cast<GameTimer>(&timer - clock_.timers.data());
    // The clock moves first, so a handler that sets a new interval restarts from this tick: at 100
    // ms, changing 25 to 21 moves the due time from 125 to 121.
    clock_.now = timer.due;
    // The next tick is counted from this one, before the handler may change the interval.
    timer.due += timer.setting.periodMs();
    if (onTick_)
        onTick_(which);
    if (afterTick_)
        afterTick_(which);
}

void VirtualClockWindow::advance(std::uint64_t milliseconds) {
    const std::uint64_t end = clock_.now + milliseconds;
    // A tick due exactly at the end still fires. From 0, advancing 25 ms fires a 10 ms timer at 10
    // and 20 and leaves 30 pending.
    for (Timer* timer = nextDue(); timer && timer->due <= end; timer = nextDue())
        fire(*timer);
    clock_.now = end;
}

bool VirtualClockWindow::step() {
    Timer* timer = nextDue();
    if (!timer)
        return false;
    fire(*timer);
    return true;
}
