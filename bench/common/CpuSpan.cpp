// Reads /proc at both ends of the span, and divides by the wall time that really passed.
#include "CpuSpan.h"

#include "MonotonicClock.h"

#include <chrono>
#include <thread>

// Braced values are evaluated left to right, so the clock is read last in every mark; the time
// spent reading /proc then shifts both ends of a span alike.
CpuMark markCpu(pid_t process, pid_t server) {
    return {proc_readings::cpuSeconds(process), proc_readings::schedule(process),
            proc_readings::cpuSeconds(server), proc_readings::schedule(server),
            bench_clock::monotonicNs()};
}

// The marks must lie apart in time, since every figure is divided by the wall time between them.
// With 2 s of wall time, 0.5 s of CPU gives 25 %; several busy threads together can exceed 100 %.
CpuSpan cpuSpanBetween(const CpuMark& from, const CpuMark& to) {
    const double wallSeconds = static_cast<double>(to.wallNs - from.wallNs) / 1e9;
    const auto runsPerSecond = [wallSeconds](const proc_readings::Schedule& before,
                                             const proc_readings::Schedule& after) {
        return static_cast<double>(after.runs - before.runs) / wallSeconds;
    };
    return {(to.processSeconds - from.processSeconds) / wallSeconds * 100,
            (to.processSchedule.onCpuSeconds - from.processSchedule.onCpuSeconds) / wallSeconds *
                100,
            (to.serverSeconds - from.serverSeconds) / wallSeconds * 100,
            runsPerSecond(from.processSchedule, to.processSchedule),
            runsPerSecond(from.serverSchedule, to.serverSchedule)};
}

CpuSpan measureCpuSpan(pid_t process, pid_t server, int seconds) {
    const CpuMark from = markCpu(process, server);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return cpuSpanBetween(from, markCpu(process, server));
}
