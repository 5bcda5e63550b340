// CPU use of a program that plays (the game, an earlier build of it, or the yardstick), and of the
// X server that shows it; for the game, how late its pacer began each tick.
#pragma once

#include "BenchSession.h"

#include <map>
#include <string>
#include <vector>

struct PlayCpuFigures {
    std::string name;                     // "game", "before", "yardstick"
    std::string probe;                    // the program
    std::vector<std::string> arguments;   // its mode, size and players
    std::string window;                   // what the probe said of its window in the last run
    std::vector<double> gamePercent;      // utime+stime, % of one core
    std::vector<double> scheduledPercent; // the same from schedstat
    std::vector<double> serverPercent;    // Xvfb over the same span
    std::vector<double> totalPercent;     // program + Xvfb
    std::vector<double> runsPerSecond;    // times its threads were put on a CPU
    std::vector<double> serverRunsPerSecond;
    std::vector<double> paintsPerSecond; // paint events of the program's widgets
    std::vector<double> pixelsPerSecond; // pixels those events asked to repaint
    // Times each of its threads, by name, was put on a CPU, per s.
    std::map<std::string, std::vector<double>> threadRunsPerSecond;
    // How late each tick began, in µs, every tick of every span; none from a probe that does not
    // say (the yardstick, an earlier build).
    std::vector<double> lateMicros;
};

// Starts the probe, waits until it has played `settleSeconds`, measures `seconds`, stops it.
void measurePlayCpu(PlayCpuFigures& figures, const RunContext& context, int settleSeconds,
                    int seconds);

// One program at both sizes side by side.
void printPlayCpu(const PlayCpuFigures& start, const PlayCpuFigures& maximised);

// The game against the yardstick at both sizes, and the verdicts on the targets.
void judgePlayCpu(const PlayCpuFigures& gameStart, const PlayCpuFigures& gameMaximised,
                  const PlayCpuFigures& yardstickStart, const PlayCpuFigures& yardstickMaximised);
