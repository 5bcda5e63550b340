// CLOCK_MONOTONIC in nanoseconds, the one time base every start-up figure is taken on.
#pragma once

#include <ctime>

namespace bench_clock {

inline long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

} // namespace bench_clock
