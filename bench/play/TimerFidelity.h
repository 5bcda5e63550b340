// Tick periods of the game's timers while it plays: one run of the probe, and its table.
#pragma once

#include "RunContext.h"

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

struct TimerFidelity {
    std::string window; // what the probe said of its window
    std::vector<PeriodRow> rows;
};

// Runs the probe in its timer mode, `secondsPerInterval` recorded for each interval.
TimerFidelity runTimerFidelity(const RunContext& context, int secondsPerInterval);

// The table, with each row's verdict against the targets.
void printTimerFidelity(const TimerFidelity& figures);
