// Reads /proc before and after sleeping, and divides by the wall time that really passed.
#include "CpuSpan.h"

#include "MonotonicClock.h"
#include "ProcReadings.h"

#include <chrono>
#include <thread>

CpuSpan measureCpuSpan(pid_t process, pid_t server, int seconds) {
    const double cpuBefore = proc_readings::cpuSeconds(process);
    const proc_readings::Schedule scheduledBefore = proc_readings::schedule(process);
    const double serverBefore = proc_readings::cpuSeconds(server);
    const proc_readings::Schedule serverScheduledBefore = proc_readings::schedule(server);
    const long long wallBefore = bench_clock::monotonicNs();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpuAfter = proc_readings::cpuSeconds(process);
    const proc_readings::Schedule scheduledAfter = proc_readings::schedule(process);
    const double serverAfter = proc_readings::cpuSeconds(server);
    const proc_readings::Schedule serverScheduledAfter = proc_readings::schedule(server);
    const double wallSeconds = static_cast<double>(bench_clock::monotonicNs() - wallBefore) / 1e9;
    return {(cpuAfter - cpuBefore) / wallSeconds * 100,
            (scheduledAfter.onCpuSeconds - scheduledBefore.onCpuSeconds) / wallSeconds * 100,
            (serverAfter - serverBefore) / wallSeconds * 100,
            static_cast<double>(scheduledAfter.runs - scheduledBefore.runs) / wallSeconds,
            static_cast<double>(serverScheduledAfter.runs - serverScheduledBefore.runs) /
                wallSeconds};
}
