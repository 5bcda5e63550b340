#include "WindowTimer.h"

#include "TimerRules.h"

#include <algorithm>
#include <limits>

WindowTimer::WindowTimer(std::uint32_t intervalMs, bool enabled, std::function<void()> onTick,
                         QObject* parent)
    : QObject(parent), interval_(intervalMs), enabled_(enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, std::move(onTick));
    restart();
}

void WindowTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void WindowTimer::setInterval(std::uint32_t intervalMs) {
    if (intervalMs == interval_)
        return;
    interval_ = intervalMs;
    restart();
}

void WindowTimer::restart() {
    const std::uint32_t period = timer_rules::effectivePeriodMs(interval_);
    if (!enabled_ || period == 0) {
        timer_.stop();
        return;
    }
    timer_.start(
        static_cast<int>(std::min<std::uint32_t>(period, std::numeric_limits<int>::max())));
}
