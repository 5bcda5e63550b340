// What the scheduler says of the calling thread: time on a CPU, time runnable but waiting for
// one, and how many times it ran.
#pragma once

#include <cstdint>

struct ThreadSchedule {
    long long wallNs = 0;
    long long onCpuNs = 0;
    long long waitingNs = 0; // in the run queue: ready to run, no CPU free
    long long runs = 0;

    // Reads /proc/thread-self/schedstat and the monotonic clock.
    static ThreadSchedule ofThisThread();
};

// "thread <interval> <on CPU ms/s> <run-queue wait ms/s> <mean wait per run us>" for the span.
void printThreadLine(std::uint32_t interval, const ThreadSchedule& from, const ThreadSchedule& to);
