// How the window system's timer service treats a requested interval: nothing fires more often than
// every 10 ms, and an interval of 0 does not fire at all.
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
