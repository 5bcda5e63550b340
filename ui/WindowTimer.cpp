/*
 * Drives a Qt timer from the rules kept in setting_: the constructor and both setters lead to
 * restart, which applies the period those rules give.
 */
#include "WindowTimer.h"

#include <algorithm>
#include <limits>

WindowTimer::WindowTimer(std::uint32_t intervalMs, bool enabled, std::function<void()> onTick,
                         QObject* parent)
    : QObject(parent), setting_(intervalMs, enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, std::move(onTick));
    restart();
}

void WindowTimer::setEnabled(bool enabled) {
    if (setting_.setEnabled(enabled))
        restart();
}

void WindowTimer::setInterval(std::uint32_t intervalMs) {
    if (setting_.setInterval(intervalMs))
        restart();
}

void WindowTimer::restart() {
    const std::uint32_t period = setting_.periodMs();
    // Qt fires a zero interval on every pass of the event loop, so zero must stop the timer
    // instead.
    if (period == 0) {
        timer_.stop();
        return;
    }
    // Qt takes an int: a period of 3000000000 is capped at 2147483647 rather than turning
    // negative.
    timer_.start(
        static_cast<int>(std::min<std::uint32_t>(period, std::numeric_limits<int>::max())));
}
