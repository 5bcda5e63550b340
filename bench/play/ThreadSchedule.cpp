// schedstat holds three numbers: ns on a CPU, ns waiting in a run queue, and timeslices run.
#include "ThreadSchedule.h"

#include "MonotonicClock.h"

#include <cstdio>
#include <fstream>

// A reading takes the calling thread's running totals from the kernel together with the clock, and
// a printed line is the difference of two readings. Both ends of a span must be read on the same
// thread, the earlier one passed as `from`.
ThreadSchedule ThreadSchedule::ofThisThread() {
    ThreadSchedule schedule;
    std::ifstream schedstat("/proc/thread-self/schedstat");
    schedstat >> schedule.onCpuNs >> schedule.waitingNs >> schedule.runs;
    schedule.wallNs = bench_clock::monotonicNs();
    return schedule;
}

void printThreadLine(std::uint32_t interval, const ThreadSchedule& from, const ThreadSchedule& to) {
    // 50,000,000 ns on a CPU over a 2 s span prints as 25.000 ms per second.
    const double seconds = static_cast<double>(to.wallNs - from.wallNs) / 1e9;
    const long long runs = to.runs - from.runs;
    std::printf("thread %u %.3f %.3f %.1f\n", interval,
                static_cast<double>(to.onCpuNs - from.onCpuNs) / 1e6 / seconds,
                static_cast<double>(to.waitingNs - from.waitingNs) / 1e6 / seconds,
                runs > 0 ? static_cast<double>(to.waitingNs - from.waitingNs) / 1e3 /
                               static_cast<double>(runs)
                         : 0.0);
}
