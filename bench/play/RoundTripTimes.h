// How long each read of the X key map kept the thread waiting, summed up phase by phase.
#pragma once

#include "MonotonicClock.h"

#include <cstdint>
#include <vector>

class RoundTripTimes {
public:
    // Runs `read` and keeps how long it took.
    template <typename Read> void time(Read&& read);

    // "roundtrip <interval> <reads> <median us> <p95 us> <max us>" for the reads since the last
    // call, then forgets them.
    void printAndClear(std::uint32_t interval);

private:
    std::vector<double> microseconds_;
};

template <typename Read> void RoundTripTimes::time(Read&& read) {
    const long long before = bench_clock::monotonicNs();
    read();
    microseconds_.push_back(static_cast<double>(bench_clock::monotonicNs() - before) / 1e3);
}
