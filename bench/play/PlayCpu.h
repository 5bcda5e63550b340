// CPU use of the game while it plays by itself, and of the X server that shows it.
#pragma once

#include "RunContext.h"

#include <string>
#include <vector>

struct PlayCpuFigures {
    std::string size;                     // "start" or "maximised"
    std::string speed;                    // "random" or "fastest"
    std::string window;                   // what the probe said of its window in the last run
    std::vector<double> gamePercent;      // utime+stime, % of one core
    std::vector<double> scheduledPercent; // the same from schedstat
    std::vector<double> serverPercent;    // Xvfb over the same span
    std::vector<double> totalPercent;     // game + Xvfb
    std::vector<double> paintsPerSecond;  // paint events of the game's widgets
    std::vector<double> pixelsPerSecond;  // pixels those events asked to repaint
};

// Starts the probe, waits until its game has played `settleSeconds`, measures `seconds`, stops it.
void measurePlayCpu(PlayCpuFigures& figures, const RunContext& context, int settleSeconds,
                    int seconds);

// The table of both sizes side by side at one speed, and the verdicts; the ratio of the sizes is
// judged only where `sameTimerRates` (else it is shown only).
void printPlayCpu(const PlayCpuFigures& start, const PlayCpuFigures& maximised,
                  bool sameTimerRates);
