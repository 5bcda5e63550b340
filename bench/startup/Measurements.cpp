// One timed start, or one idle span, of a probe program on the benchmark's display.
#include "Measurements.h"

#include "MonotonicClock.h"
#include "ProbeProcess.h"
#include "ProcReadings.h"

#include <chrono>
#include <thread>

namespace {

constexpr int firstPaintTimeoutMs = 30'000;

double mib(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

} // namespace

void measureStart(ProgramFigures& program, const RunContext& context) {
    ProbeProcess probe(program.path, program.arguments, context.display, context.stderrFd);
    const long long startupNs = probe.waitForFirstPaint(firstPaintTimeoutMs);
    program.startupMs.push_back(static_cast<double>(startupNs) / 1e6);
    program.peakAtPaintMiB.push_back(mib(proc_readings::peakResidentKiB(probe.pid())));
    probe.stop();
}

void measureIdle(ProgramFigures& program, const RunContext& context, int settleSeconds,
                 int idleSeconds) {
    ProbeProcess probe(program.path, program.arguments, context.display, context.stderrFd);
    probe.waitForFirstPaint(firstPaintTimeoutMs);
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));

    const double cpuBefore = proc_readings::cpuSeconds(probe.pid());
    const double scheduledBefore = proc_readings::scheduledSeconds(probe.pid());
    const double serverBefore = proc_readings::cpuSeconds(context.serverPid);
    const long long wallBefore = bench_clock::monotonicNs();
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const double cpuAfter = proc_readings::cpuSeconds(probe.pid());
    const double scheduledAfter = proc_readings::scheduledSeconds(probe.pid());
    const double serverAfter = proc_readings::cpuSeconds(context.serverPid);
    const double wallSeconds = static_cast<double>(bench_clock::monotonicNs() - wallBefore) / 1e9;

    program.idleCpuPercent.push_back((cpuAfter - cpuBefore) / wallSeconds * 100);
    program.idleScheduledPercent.push_back((scheduledAfter - scheduledBefore) / wallSeconds * 100);
    program.serverCpuPercent.push_back((serverAfter - serverBefore) / wallSeconds * 100);
    program.peakAfterIdleMiB.push_back(mib(proc_readings::peakResidentKiB(probe.pid())));
    program.maxRssAfterIdleMiB.push_back(mib(probe.stop()));
}
