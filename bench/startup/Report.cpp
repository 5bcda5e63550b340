// Formats the benchmark's table: one row per figure, the game and the bare window side by side.
#include "Report.h"

#include "Percentiles.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

using percentiles::median;
using percentiles::nearestRank;

constexpr double startupRatioTarget = 1.2;
constexpr double peakMemoryTargetMB = 40;
constexpr double idleCpuTargetPercent = 0.5;

std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line))
        if (line.starts_with("model name")) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    return "unknown";
}

double largest(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

void row(const char* label, double game, double bare) {
    std::printf("%-42s %10.2f %10.2f", label, game, bare);
    if (bare > 0)
        std::printf(" %10.2f\n", game / bare);
    else
        std::printf(" %10s\n", "-");
}

void samples(const char* label, const std::vector<double>& values) {
    std::printf("%s", label);
    for (double value : values)
        std::printf(" %.2f", value);
    std::printf("\n");
}

void verdict(const char* what, double value, const char* comparison, double target, bool met) {
    std::printf("  %-44s %8.2f %s %-6g %s\n", what, value, comparison, target,
                met ? "met" : "MISSED");
}

} // namespace

void printMachine(const std::string& display, const Options& options) {
    utsname system{};
    uname(&system);
    std::printf("machine: %s, %ld online CPUs, %s %s\n", cpuModel().c_str(),
                sysconf(_SC_NPROCESSORS_ONLN), system.sysname, system.release);
    std::printf("display: Xvfb %s 1280x1024x24 (own server, no window manager)\n", display.c_str());
    std::printf("starts: %d of each, alternating, after one unrecorded start of each\n",
                options.starts);
    std::printf(
        "idle: %d run(s) of %d s each per program, measured from %d s after the first paint\n",
        options.idleRuns, options.idleSeconds, options.settleSeconds);
    std::fflush(stdout);
}

void printLoad(const char* when) {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    std::printf("load average %s: %s %s %s\n", when, one.c_str(), five.c_str(), fifteen.c_str());
    std::fflush(stdout);
}

void printReport(const ProgramFigures& game, const ProgramFigures& bare,
                 const ProgramFigures& ticking) {
    std::printf("%-42s %10s %10s %10s\n", "", game.name.c_str(), bare.name.c_str(), "ratio");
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
    }
    std::fflush(stdout);
}
