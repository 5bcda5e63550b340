// The command line of the start-up and idle-CPU benchmark.
#pragma once

#include <optional>

struct Options {
    int starts = 15;       // timed starts of each program
    int idleRuns = 3;      // idle measurements of each program
    int idleSeconds = 20;  // length of each idle measurement
    int settleSeconds = 2; // wait after the first paint before the idle measurement begins
};

// Parses "--starts N --idle-runs N --idle-seconds N --settle-seconds N"; nothing on a bad command
// line (after printing the usage to stderr).
std::optional<Options> parseOptions(int argc, char** argv);
