// What /proc says about a running process: its peak resident memory and the CPU time it used.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>

namespace proc_readings {

// VmHWM from /proc/<pid>/status, in KiB; -1 if it cannot be read.
long peakResidentKiB(pid_t pid);
// VmRSS from /proc/<pid>/status, in KiB; -1 if it cannot be read.
long residentKiB(pid_t pid);

// Whether the process is there and has not ended (a process that ended but was not yet waited for
// still has its /proc entry, and uses no CPU).
bool running(pid_t pid);

// utime + stime from /proc/<pid>/stat (all threads), in seconds; -1 if it cannot be read.
double cpuSeconds(pid_t pid);

struct Schedule {
    double onCpuSeconds = 0; // the scheduler's own nanosecond count, finer than utime and stime
    long long runs = 0;      // times a thread was put on a CPU: wake-ups, and resumptions
    long long sleeps = 0;    // times a thread gave up its CPU to wait: each ends in a wake-up
};

// What /proc/<pid>/task/*/schedstat (and each task's status for the sleeps: its
// voluntary_ctxt_switches) says, summed over all threads.
Schedule schedule(pid_t pid);
// The same per thread name (/proc/<pid>/task/*/comm): threads of one name are summed.
std::map<std::string, Schedule> scheduleByThreadName(pid_t pid);

} // namespace proc_readings
