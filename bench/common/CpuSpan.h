// CPU used by a process and by the X server over a span of wall time.
#pragma once

#include "ProcReadings.h"

#include <sys/types.h>

struct CpuSpan {
    double processPercent;       // utime+stime of all the process's threads, % of one core
    double scheduledPercent;     // the same from the threads' schedstat
    double serverPercent;        // the X server's utime+stime, % of one core
    double processRunsPerSecond; // times its threads were put on a CPU, per second
    double serverRunsPerSecond;
};

// What the process and the server had used by one moment.
struct CpuMark {
    double processSeconds;
    proc_readings::Schedule processSchedule;
    double serverSeconds;
    proc_readings::Schedule serverSchedule;
    long long wallNs;
};

CpuMark markCpu(pid_t process, pid_t server);
// What they used from one mark to a later one.
CpuSpan cpuSpanBetween(const CpuMark& from, const CpuMark& to);
// Sleeps `seconds` and returns what `process` and `server` used meanwhile.
CpuSpan measureCpuSpan(pid_t process, pid_t server, int seconds);
