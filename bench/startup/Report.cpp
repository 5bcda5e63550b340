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
// In MB of 1,000,000 bytes, while the gathered figures are in MiB; printReport converts before
// comparing.
constexpr double peakMemoryTargetMB = 40;
constexpr double peakMemoryRatioTarget = 1.1;
// A strict limit: a median of exactly 0.5 misses it, whereas exactly 5 still meets the one for the
// waiting key capture.
constexpr double idleCpuTargetPercent = 0.5;
constexpr double awaitingKeyCpuTargetPercent = 5;

// Game beside bare, and game / bare.
constexpr auto& row = report_lines::ratioRow;

// Has the signature that IdleRow::statistic points to, so the median can stand in the table beside
// largest.
double medianOf(const std::vector<double>& samples) {
    return median(samples);
}

// The rows of the idle runs: each a figure of both programs, summed up by a statistic.
struct IdleRow {
    const char* label;
    double (*statistic)(const std::vector<double>&);
    // A pointer to member, so one row reads the same field from the game and from the bare window.
    std::vector<double> ProgramFigures::*figure;
};
// Printed in this order. Idle CPU is listed twice, by median and by maximum, so a single busy run
// shows even when the median hides it.
constexpr IdleRow idleRows[] = {
    {"VmHWM after idle, max (MiB)", largest, &ProgramFigures::peakAfterIdleMiB},
    {"ru_maxrss after idle, max (MiB)", largest, &ProgramFigures::maxRssAfterIdleMiB},
    {"idle CPU, median (% of one core)", medianOf, &ProgramFigures::idleCpuPercent},
    {"idle CPU, max (% of one core)", largest, &ProgramFigures::idleCpuPercent},
    {"idle CPU by schedstat, median (%)", medianOf, &ProgramFigures::idleScheduledPercent},
    {"Xvfb CPU meanwhile, median (% of one core)", medianOf, &ProgramFigures::serverCpuPercent},
};

// One program's CPU over its idle spans, on one line after a heading.
void cpuLine(const char* heading, const ProgramFigures& program) {
    // Reads only the idle figures, so it suits programs that have no recorded starts, as the
    // ticking window and the waiting game do.
    std::printf("\n%s (%% of one core): median %.2f, max %.2f; by schedstat median %.2f; Xvfb "
                "meanwhile %.2f\n",
                heading, median(program.idleCpuPercent), largest(program.idleCpuPercent),
                median(program.idleScheduledPercent), median(program.serverCpuPercent));
}

} // namespace

void printRuns(const StartupOptions& options) {
    std::printf("starts: %d of each, alternating, after one unrecorded start of each\n",
                options.starts);
    std::printf(
        "idle: %d run(s) of %d s each per program, measured from %d s after the first paint\n",
        options.idleRuns, options.idleSeconds, options.settleSeconds);
    // Pushes the heading out before the long measuring begins, even when stdout is a buffered pipe
    // or file.
    std::fflush(stdout);
}

// Prints the comparison table, then the raw samples, then the verdicts on the targets. The
// start-up vectors of game and bare must not be empty; the idle ones may be, and their parts are
// then left out.
void printReport(const ProgramFigures& game, const ProgramFigures& bare,
                 const ProgramFigures& ticking, const ProgramFigures& awaiting) {
    report_lines::ratioHeader(game.name.c_str(), bare.name.c_str());
    row("start-up median (ms)", median(game.startupMs), median(bare.startupMs));
    row("start-up p90 (ms)", nearestRank(game.startupMs, 90), nearestRank(bare.startupMs, 90));
    // Dereferencing min_element needs at least one sample; the minimum of 1 for --starts provides
    // it.
    row("start-up min (ms)", *std::min_element(game.startupMs.begin(), game.startupMs.end()),
        *std::min_element(bare.startupMs.begin(), bare.startupMs.end()));
    row("VmHWM at first paint, median (MiB)", median(game.peakAtPaintMiB),
        median(bare.peakAtPaintMiB));
    // Empty when --idle-runs is 0. The game's vector can answer for all four programs, because
    // each idle run measures every one of them once.
    if (!game.idleCpuPercent.empty())
        for (const IdleRow& idle : idleRows)
            row(idle.label, idle.statistic(game.*idle.figure), idle.statistic(bare.*idle.figure));
    std::printf("\n");
    samples("start-up samples, game (ms):", game.startupMs);
    samples("start-up samples, bare (ms):", bare.startupMs);
    if (!game.idleCpuPercent.empty()) {
        samples("idle CPU samples, game (%):", game.idleCpuPercent);
        samples("idle CPU samples, bare (%):", bare.idleCpuPercent);
        samples("idle CPU by schedstat, game (%):", game.idleScheduledPercent);
        samples("idle CPU by schedstat, bare (%):", bare.idleScheduledPercent);
        cpuLine("bare window + empty 20 ms timer, idle CPU", ticking);
        samples("idle CPU samples, bare+tick (%):", ticking.idleCpuPercent);
        samples("idle CPU by schedstat, bare+tick (%):", ticking.idleScheduledPercent);
        cpuLine("game while the key capture waits, CPU", awaiting);
        samples("CPU samples, game awaiting a key (%):", awaiting.idleCpuPercent);
    }

    std::printf("\ntargets:\n");
    // Medians are divided, not averaged pair by pair: 180 ms against 150 ms gives 1.2, which still
    // meets the target because the comparison includes the limit.
    const double ratio = median(game.startupMs) / median(bare.startupMs);
    verdict("start-up median, game / bare", ratio, "<=", startupRatioTarget,
            ratio <= startupRatioTarget);
    const double peakRatio = median(game.peakAtPaintMiB) / median(bare.peakAtPaintMiB);
    verdict("VmHWM at first paint, median, game / bare", peakRatio, "<=", peakMemoryRatioTarget,
            peakRatio <= peakMemoryRatioTarget);
    // Without idle runs the peaks at first paint stand in. Otherwise the later reading is used,
    // since a high-water mark can only grow while the process lives.
    const std::vector<double>& peaks =
        game.peakAfterIdleMiB.empty() ? game.peakAtPaintMiB : game.peakAfterIdleMiB;
    // 1 MiB is 1.048576 MB, so 38 MiB becomes about 39.85 MB and passes, while 39 MiB becomes
    // about 40.89 MB and fails.
    const double peakMB = largest(peaks) * 1.048576;
    verdict("peak memory of the game, max VmHWM (MB)", peakMB, "<", peakMemoryTargetMB,
            peakMB < peakMemoryTargetMB);
    if (!game.idleCpuPercent.empty()) {
        const double cpu = median(game.idleCpuPercent);
        verdict("idle CPU of the stopped game (% of a core)", cpu, "<", idleCpuTargetPercent,
                cpu < idleCpuTargetPercent);
        // Taken from the separate runs started with --await-key, so it does not mix with the
        // stopped game's idle figure.
        const double awaitingCpu = median(awaiting.idleCpuPercent);
        verdict("CPU while the key capture waits (% of a core)", awaitingCpu,
                "<=", awaitingKeyCpuTargetPercent, awaitingCpu <= awaitingKeyCpuTargetPercent);
    }
    std::fflush(stdout);
}
