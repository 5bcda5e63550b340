// Prints how the figures were taken, the game beside the bare window, and the targets.
#pragma once

#include "Measurements.h"

struct StartupOptions {
    int starts = 15;       // timed starts of each program
    int idleRuns = 3;      // idle measurements of each program
    int idleSeconds = 20;  // length of each idle measurement
    int settleSeconds = 2; // wait after the first paint before the idle measurement begins
};

// How many starts and idle runs of each program the report rests on.
void printRuns(const StartupOptions& options);
// `ticking` is the bare window with a 20 ms timer and `awaiting` the game while its key capture
// waits, both measured idle only.
void printReport(const ProgramFigures& game, const ProgramFigures& bare,
                 const ProgramFigures& ticking, const ProgramFigures& awaiting);
