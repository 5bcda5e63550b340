// Tick periods of the game's timers while it plays, beside the same timers with nothing to do (and
// an earlier build's game, where one is given): one run of the probe each, and the table.
#pragma once

#include "BenchSession.h"

#include <cstddef>
#include <string>
#include <vector>

struct PeriodRow {
    std::string timer;   // T1..T4
    unsigned interval;   // as set, in ms
    std::size_t periods; // gaps between consecutive ticks recorded
    double medianMs;
    double p95Ms;
    double minMs;
    double maxMs;
    long offInterval; // ticks that came while another interval was set
};

// The main thread over one recorded span.
struct ThreadRow {
    unsigned interval;
    double onCpuMsPerSecond;
    double waitingMsPerSecond; // runnable, but no CPU free
    double meanWaitUs;         // per time it ran
};

struct TimerFidelity {
    std::string description; // what the probe said it runs
    std::vector<PeriodRow> periods;
    std::vector<ThreadRow> threads;
};

// Runs the timer mode of the probe at `probePath` on `which` ("game" or "bare"),
// `secondsPerInterval` recorded for each interval.
TimerFidelity runTimerFidelity(const RunContext& context, const std::string& probePath,
                               const char* which, int secondsPerInterval);

// The game's periods beside the bare timers' (and the earlier build's, if `before` has any), each
// of the game's judged against the targets, and the main threads' schedules.
void printTimerFidelity(const TimerFidelity& game, const TimerFidelity& bare,
                        const TimerFidelity& before);
