// Formats the benchmark's table: one row per figure, the game and the bare window side by side.
#include "Report.h"

#include "Percentiles.h"
#include "ReportLines.h"

#include <algorithm>
#include <cstdio>

namespace {

using percentiles::median;
using percentiles::nearestRank;
using report_lines::largest;
using report_lines::samples;
using report_lines::verdict;

constexpr double startupRatioTarget = 1.2;
constexpr double peakMemoryTargetMB = 40;
constexpr double idleCpuTargetPercent = 0.5;
constexpr double awaitingKeyCpuTargetPercent = 5;

// Game beside bare, and game / bare.
constexpr auto& row = report_lines::ratioRow;

} // namespace

void printRuns(const StartupOptions& options) {
    std::printf("starts: %d of each, alternating, after one unrecorded start of each\n",
                options.starts);
    std::printf(
        "idle: %d run(s) of %d s each per program, measured from %d s after the first paint\n",
        options.idleRuns, options.idleSeconds, options.settleSeconds);
    std::fflush(stdout);
}

void printReport(const ProgramFigures& game, const ProgramFigures& bare,
                 const ProgramFigures& ticking, const ProgramFigures& awaiting) {
    report_lines::ratioHeader(game.name.c_str(), bare.name.c_str());
    row("start-up median (ms)", median(game.startupMs), median(bare.startupMs));
    row("start-up p90 (ms)", nearestRank(game.startupMs, 90), nearestRank(bare.startupMs, 90));
    row("start-up min (ms)", *std::min_element(game.startupMs.begin(), game.startupMs.end()),
        *std::min_element(bare.startupMs.begin(), bare.startupMs.end()));
    row("VmHWM at first paint, median (MiB)", median(game.peakAtPaintMiB),
        median(bare.peakAtPaintMiB));
    if (!game.idleCpuPercent.empty()) {
        row("VmHWM after idle, max (MiB)", largest(game.peakAfterIdleMiB),
            largest(bare.peakAfterIdleMiB));
        row("ru_maxrss after idle, max (MiB)", largest(game.maxRssAfterIdleMiB),
            largest(bare.maxRssAfterIdleMiB));
        row("idle CPU, median (% of one core)", median(game.idleCpuPercent),
            median(bare.idleCpuPercent));
        row("idle CPU, max (% of one core)", largest(game.idleCpuPercent),
            largest(bare.idleCpuPercent));
        row("idle CPU by schedstat, median (%)", median(game.idleScheduledPercent),
            median(bare.idleScheduledPercent));
        row("Xvfb CPU meanwhile, median (% of one core)", median(game.serverCpuPercent),
            median(bare.serverCpuPercent));
    }
    std::printf("\n");
    samples("start-up samples, game (ms):", game.startupMs);
    samples("start-up samples, bare (ms):", bare.startupMs);
    if (!game.idleCpuPercent.empty()) {
        samples("idle CPU samples, game (%):", game.idleCpuPercent);
        samples("idle CPU samples, bare (%):", bare.idleCpuPercent);
        samples("idle CPU by schedstat, game (%):", game.idleScheduledPercent);
        samples("idle CPU by schedstat, bare (%):", bare.idleScheduledPercent);
        std::printf("\nbare window + empty 20 ms timer, idle CPU (%% of one core): median %.2f, "
                    "max %.2f; by schedstat median %.2f; Xvfb meanwhile %.2f\n",
                    median(ticking.idleCpuPercent), largest(ticking.idleCpuPercent),
                    median(ticking.idleScheduledPercent), median(ticking.serverCpuPercent));
        samples("idle CPU samples, bare+tick (%):", ticking.idleCpuPercent);
        samples("idle CPU by schedstat, bare+tick (%):", ticking.idleScheduledPercent);
        std::printf("\ngame while the key capture waits, CPU (%% of one core): median %.2f, "
                    "max %.2f; by schedstat median %.2f; Xvfb meanwhile %.2f\n",
                    median(awaiting.idleCpuPercent), largest(awaiting.idleCpuPercent),
                    median(awaiting.idleScheduledPercent), median(awaiting.serverCpuPercent));
        samples("CPU samples, game awaiting a key (%):", awaiting.idleCpuPercent);
    }

    std::printf("\ntargets:\n");
    const double ratio = median(game.startupMs) / median(bare.startupMs);
    verdict("start-up median, game / bare", ratio, "<=", startupRatioTarget,
            ratio <= startupRatioTarget);
    const std::vector<double>& peaks =
        game.peakAfterIdleMiB.empty() ? game.peakAtPaintMiB : game.peakAfterIdleMiB;
    const double peakMB = largest(peaks) * 1.048576;
    verdict("peak memory of the game, max VmHWM (MB)", peakMB, "<", peakMemoryTargetMB,
            peakMB < peakMemoryTargetMB);
    if (!game.idleCpuPercent.empty()) {
        const double cpu = median(game.idleCpuPercent);
        verdict("idle CPU of the stopped game (% of a core)", cpu, "<", idleCpuTargetPercent,
                cpu < idleCpuTargetPercent);
        const double awaitingCpu = median(awaiting.idleCpuPercent);
        verdict("CPU while the key capture waits (% of a core)", awaitingCpu,
                "<=", awaitingKeyCpuTargetPercent, awaitingCpu <= awaitingKeyCpuTargetPercent);
    }
    std::fflush(stdout);
}
