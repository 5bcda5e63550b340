// Reads /proc before and after sleeping, and divides by the wall time that really passed.
#include "CpuSpan.h"

#include "MonotonicClock.h"
#include "ProcReadings.h"

#include <chrono>
#include <thread>

CpuSpan measureCpuSpan(pid_t process, pid_t server, int seconds) {
    const double cpuBefore = proc_readings::cpuSeconds(process);
    const double scheduledBefore = proc_readings::scheduledSeconds(process);
    const double serverBefore = proc_readings::cpuSeconds(server);
    const long long wallBefore = bench_clock::monotonicNs();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpuAfter = proc_readings::cpuSeconds(process);
    const double scheduledAfter = proc_readings::scheduledSeconds(process);
    const double serverAfter = proc_readings::cpuSeconds(server);
    const double wallSeconds = static_cast<double>(bench_clock::monotonicNs() - wallBefore) / 1e9;
    return {(cpuAfter - cpuBefore) / wallSeconds * 100,
            (scheduledAfter - scheduledBefore) / wallSeconds * 100,
            (serverAfter - serverBefore) / wallSeconds * 100};
}
