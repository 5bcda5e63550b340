// The command line of the play benchmark.
#pragma once

#include <optional>

struct PlayOptions {
    int timerSeconds = 20; // recorded per interval in the timer run
    int cpuRuns = 3;       // CPU measurements of each window size
    int cpuSeconds = 30;   // length of each CPU measurement
    int settleSeconds = 3; // wait after the game has started before a CPU measurement begins
};

// Parses "--timer-seconds N --cpu-runs N --cpu-seconds N --settle-seconds N"; nothing on a bad
// command line (after printing the usage to stderr).
std::optional<PlayOptions> parsePlayOptions(int argc, char** argv);
