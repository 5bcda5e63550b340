// The window system's timer service, as the game was made for it, stated once for every timer of
// the game: nothing fires more often than every 10 ms and an interval of 0 never fires; reading
// the interval gives back what was set (1 stays 1); setting the interval a timer has, or enabling
// an enabled one, changes nothing, while a new interval or a timer enabled again starts its period
// afresh.
#pragma once

#include <algorithm>
#include <cstdint>

namespace timer_rules {

constexpr std::uint32_t minimumPeriodMs = 10;

// The period at which a timer with this interval fires; 0 when it never fires.
constexpr std::uint32_t effectivePeriodMs(std::uint32_t intervalMs) {
    return intervalMs == 0 ? 0 : std::max(intervalMs, minimumPeriodMs);
}

} // namespace timer_rules

// A timer's interval as set and whether it is enabled. Each setter says whether the period starts
// afresh, which is for the clock that runs the timer to do.
class TimerSetting {
public:
    constexpr TimerSetting(std::uint32_t intervalMs, bool enabled)
        : interval_(intervalMs), enabled_(enabled) {}

    constexpr std::uint32_t interval() const { return interval_; }
    constexpr bool enabled() const { return enabled_; }
    // How often it fires; 0 while it does not run.
    constexpr std::uint32_t periodMs() const {
        return enabled_ ? timer_rules::effectivePeriodMs(interval_) : 0;
    }

    constexpr bool setEnabled(bool enabled) {
        if (enabled == enabled_)
            return false;
        enabled_ = enabled;
        return true;
    }
    constexpr bool setInterval(std::uint32_t intervalMs) {
        if (intervalMs == interval_)
            return false;
        interval_ = intervalMs;
        return true;
    }

    constexpr bool operator==(const TimerSetting&) const = default;

private:
    std::uint32_t interval_;
    bool enabled_;
};
