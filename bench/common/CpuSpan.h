// CPU used by a process and by the X server over a span of wall time.
#pragma once

#include <sys/types.h>

struct CpuSpan {
    double processPercent;       // utime+stime of all the process's threads, % of one core
    double scheduledPercent;     // the same from the threads' schedstat
    double serverPercent;        // the X server's utime+stime, % of one core
    double processRunsPerSecond; // times its threads were put on a CPU, per second
    double serverRunsPerSecond;
};

// Sleeps `seconds` and returns what `process` and `server` used meanwhile.
CpuSpan measureCpuSpan(pid_t process, pid_t server, int seconds);
