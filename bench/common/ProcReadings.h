// What /proc says about a running process: its peak resident memory and the CPU time it used.
#pragma once

#include <sys/types.h>

namespace proc_readings {

// VmHWM from /proc/<pid>/status, in KiB; -1 if it cannot be read.
long peakResidentKiB(pid_t pid);

// utime + stime from /proc/<pid>/stat (all threads), in seconds; -1 if it cannot be read.
double cpuSeconds(pid_t pid);

// Time on CPU of all threads from /proc/<pid>/task/*/schedstat, in seconds: the scheduler's own
// nanosecond count, finer than the clock ticks of utime and stime.
double scheduledSeconds(pid_t pid);

} // namespace proc_readings
