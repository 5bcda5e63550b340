// CPU use of the game while it plays by itself, and of the X server that shows it.
#pragma once

#include "RunContext.h"

#include <string>
#include <vector>

struct PlayCpuFigures {
    std::string name;                     // "start" or "maximised", also the probe's argument
    std::string window;                   // what the probe said of its window in the last run
    std::vector<double> gamePercent;      // utime+stime, % of one core
    std::vector<double> scheduledPercent; // the same from schedstat
    std::vector<double> serverPercent;    // Xvfb over the same span
    std::vector<double> totalPercent;     // game + Xvfb
};

// Starts the probe, waits until its game has played `settleSeconds`, measures `seconds`, stops it.
void measurePlayCpu(PlayCpuFigures& figures, const RunContext& context, int settleSeconds,
                    int seconds);

// The table of both sizes side by side, and the verdicts.
void printPlayCpu(const PlayCpuFigures& start, const PlayCpuFigures& maximised);
