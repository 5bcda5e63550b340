// The figures gathered for one program, and the two kinds of run that gather them.
#pragma once

#include "BenchSession.h"

#include <string>
#include <vector>

struct ProgramFigures {
    std::string name;
    std::string path;
    std::vector<std::string> arguments;
    std::vector<double> startupMs;            // exec to first paint
    std::vector<double> peakAtPaintMiB;       // VmHWM right after the first paint
    std::vector<double> idleCpuPercent;       // utime+stime over the idle span, % of one core
    std::vector<double> idleScheduledPercent; // the same from the threads' schedstat
    std::vector<double> serverCpuPercent;     // Xvfb's utime+stime over the same span
    std::vector<double> peakAfterIdleMiB;     // VmHWM just before the process is stopped
    std::vector<double> maxRssAfterIdleMiB;   // ru_maxrss once reaped
};

// Starts the program, records its start-up time and peak memory, and stops it.
void measureStart(ProgramFigures& program, const RunContext& context);

// Starts the program, lets it settle, records its CPU use over `idleSeconds` and its peak memory,
// and stops it.
void measureIdle(ProgramFigures& program, const RunContext& context, int settleSeconds,
                 int idleSeconds);
