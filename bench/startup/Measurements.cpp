// One timed start, or one idle span, of a probe program on the benchmark's display.
#include "Measurements.h"

#include "CpuSpan.h"
#include "ProbeProcess.h"
#include "ProcReadings.h"

#include <chrono>
#include <thread>

namespace {

// In milliseconds, so a probe gets 30 s to paint; both kinds of run share the limit.
constexpr int firstPaintTimeoutMs = 30'000;

// Takes KiB and divides by 1024, so 2048 KiB becomes 2.0 MiB.
double mib(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

} // namespace

void measureStart(ProgramFigures& program, const RunContext& context) {
    ProbeProcess probe(program.path, program.arguments, context.display, context.stderrFd);
    const long long startupNs = probe.waitForFirstPaint(firstPaintTimeoutMs);
    // The wait is returned in nanoseconds; 250,000,000 ns is stored as 250.0 ms.
    program.startupMs.push_back(static_cast<double>(startupNs) / 1e6);
    // Read by pid while the probe still runs, hence before stop().
    program.peakAtPaintMiB.push_back(mib(proc_readings::peakResidentKiB(probe.pid())));
    probe.stop();
}

void measureIdle(ProgramFigures& program, const RunContext& context, int settleSeconds,
                 int idleSeconds) {
    ProbeProcess probe(program.path, program.arguments, context.display, context.stderrFd);
    // Only marks where settling begins; the returned start-up time is not recorded.
    probe.waitForFirstPaint(firstPaintTimeoutMs);
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));

    // One span yields all three percentages, so the server's load belongs to the same seconds as
    // the probe's.
    const CpuSpan span = measureCpuSpan(probe.pid(), context.serverPid, idleSeconds);
    program.idleCpuPercent.push_back(span.processPercent);
    program.idleScheduledPercent.push_back(span.scheduledPercent);
    program.serverCpuPercent.push_back(span.serverPercent);
    program.peakAfterIdleMiB.push_back(mib(proc_readings::peakResidentKiB(probe.pid())));
    // stop() comes last because it ends the process the line above reads, and it returns the
    // ru_maxrss in KiB.
    program.maxRssAfterIdleMiB.push_back(mib(probe.stop()));
}
