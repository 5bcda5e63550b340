// Judges the game's CPU against its targets: at most half the yardstick, which does the same
// visible work on the four timers the game once ran on; at most 100 wake-ups a second, one per
// control tick; at most 2.5 % of a core at the start size; filling the screen at most 1.1 times
// the start size (only moved sprites repaint).
#include "PlayCpu.h"

#include "CpuSpan.h"
#include "MonotonicClock.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ProcReadings.h"
#include "ReportLines.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {

using percentiles::median;

constexpr double yardstickRatioTarget = 0.5;
constexpr double wakeUpsTarget = 100;
constexpr double cpuTargetPercent = 2.5;
constexpr double sizeRatioTarget = 1.1;
constexpr long long nsPerMs = 1'000'000;

struct Measure {
    const char* what;
    const char* unit;
    std::vector<double> PlayCpuFigures::*samples;
};

constexpr Measure measures[] = {
    {"CPU", "% of one core", &PlayCpuFigures::gamePercent},
    {"CPU by schedstat", "% of one core", &PlayCpuFigures::scheduledPercent},
    {"Xvfb CPU meanwhile", "% of one core", &PlayCpuFigures::serverPercent},
    {"with Xvfb", "% of one core", &PlayCpuFigures::totalPercent},
    {"threads put on a CPU", "per s", &PlayCpuFigures::runsPerSecond},
    {"threads woken", "per s", &PlayCpuFigures::wakeUpsPerSecond},
    {"Xvfb put on a CPU", "per s", &PlayCpuFigures::serverRunsPerSecond},
    {"paint events", "per s", &PlayCpuFigures::paintsPerSecond},
    {"pixels repainted", "per s", &PlayCpuFigures::pixelsPerSecond},
};

// The probe's latest paint totals, stamped with when their line was read.
struct PaintTotals {
    double events = 0;
    double pixels = 0;
    long long atNs = 0;
};

void readLateLine(const std::string& line, std::vector<double>& late) {
    std::istringstream values(line.substr(4));
    for (double micros = 0; values >> micros;)
        late.push_back(micros);
}

// Reads every line the probe writes until `untilNs`, keeping the latest paint totals and, if
// `late` is given, adding each tick's lateness to it. Throws if the probe ends before.
PaintTotals readLinesUntil(ProbeProcess& probe, long long untilNs, PaintTotals latest,
                           std::vector<double>* late) {
    for (long long left = untilNs - bench_clock::monotonicNs(); left > 0;
         left = untilNs - bench_clock::monotonicNs()) {
        const std::string line = probe.nextLine(static_cast<int>((left + nsPerMs - 1) / nsPerMs));
        // A wait for a line ends within a millisecond of its time; an end sooner is the probe's.
        if (line.empty()) {
            if (bench_clock::monotonicNs() < untilNs - 2 * nsPerMs)
                throw std::runtime_error("the play probe ended while it was measured");
            break;
        }
        if (std::sscanf(line.c_str(), "painted %lf %lf", &latest.events, &latest.pixels) == 2)
            latest.atNs = bench_clock::monotonicNs();
        else if (line.starts_with("late") && late)
            readLateLine(line, *late);
    }
    return latest;
}

void addThreadWakeUps(PlayCpuFigures& figures,
                      const std::map<std::string, proc_readings::Schedule>& from,
                      const std::map<std::string, proc_readings::Schedule>& to, double seconds) {
    for (const auto& [name, after] : to) {
        const auto before = from.find(name);
        const long long sleeps = after.sleeps - (before == from.end() ? 0 : before->second.sleeps);
        figures.threadWakeUpsPerSecond[name].push_back(static_cast<double>(sleeps) / seconds);
    }
}

double ratio(double numerator, double denominator) {
    return denominator > 0 ? numerator / denominator : 0;
}

} // namespace

void measurePlayCpu(PlayCpuFigures& figures, const RunContext& context, int settleSeconds,
                    int seconds) {
    ProbeProcess probe(figures.probe, figures.arguments, context.display, context.stderrFd);
    figures.window = probe.waitForReady();
    // The probe counts paints from its "ready" on.
    const long long readyNs = bench_clock::monotonicNs();
    const PaintTotals before =
        readLinesUntil(probe, readyNs + settleSeconds * 1'000 * nsPerMs, {0, 0, readyNs}, nullptr);
    const auto threadsFrom = proc_readings::scheduleByThreadName(probe.pid());
    const CpuMark from = markCpu(probe.pid(), context.serverPid);
    const PaintTotals after =
        readLinesUntil(probe, from.wallNs + seconds * 1'000 * nsPerMs, before, &figures.lateMicros);
    const CpuMark to = markCpu(probe.pid(), context.serverPid);
    addThreadWakeUps(figures, threadsFrom, proc_readings::scheduleByThreadName(probe.pid()),
                     static_cast<double>(to.wallNs - from.wallNs) / 1e9);
    const CpuSpan span = cpuSpanBetween(from, to);
    const double paintSeconds = static_cast<double>(after.atNs - before.atNs) / 1e9;
    figures.paintsPerSecond.push_back(ratio(after.events - before.events, paintSeconds));
    figures.pixelsPerSecond.push_back(ratio(after.pixels - before.pixels, paintSeconds));
    figures.gamePercent.push_back(span.processPercent);
    figures.scheduledPercent.push_back(span.scheduledPercent);
    figures.serverPercent.push_back(span.serverPercent);
    figures.totalPercent.push_back(span.processPercent + span.serverPercent);
    figures.runsPerSecond.push_back(span.processRunsPerSecond);
    figures.wakeUpsPerSecond.push_back(span.processWakeUpsPerSecond);
    figures.serverRunsPerSecond.push_back(span.serverRunsPerSecond);
    probe.stop();
}

void printPlayCpu(const PlayCpuFigures& start, const PlayCpuFigures& maximised) {
    std::printf("%s\n  start:     %s\n  maximised: %s\n", start.name.c_str(), start.window.c_str(),
                maximised.window.c_str());
    report_lines::ratioHeader("maximised", "start");
    for (const Measure& measure : measures) {
        const std::string label = std::string(measure.what) + ", median (" + measure.unit + ")";
        report_lines::ratioRow(label.c_str(), median(maximised.*measure.samples),
                               median(start.*measure.samples));
    }
    for (const auto& [thread, wakeUps] : start.threadWakeUpsPerSecond) {
        const auto other = maximised.threadWakeUpsPerSecond.find(thread);
        const std::string label = "  woken per s, median: " + thread;
        report_lines::ratioRow(
            label.c_str(),
            other == maximised.threadWakeUpsPerSecond.end() ? 0 : median(other->second),
            median(wakeUps));
    }
    if (!start.lateMicros.empty()) {
        std::printf("ticks begun late (ms): median / p95 / max of every tick of the runs\n");
        for (const PlayCpuFigures* figures : {&start, &maximised})
            std::printf("  %-10s %8.3f / %8.3f / %8.3f  (%zu ticks)\n",
                        figures->arguments[1].c_str(), median(figures->lateMicros) / 1e3,
                        percentiles::nearestRank(figures->lateMicros, 95) / 1e3,
                        report_lines::largest(figures->lateMicros) / 1e3,
                        figures->lateMicros.size());
    }
    for (const PlayCpuFigures* figures : {&start, &maximised}) {
        const std::string label = "CPU samples, " + figures->arguments[1] + " (%):";
        report_lines::samples(label.c_str(), figures->gamePercent);
    }
    std::printf("\n");
}

void judgePlayCpu(const PlayCpuFigures& gameStart, const PlayCpuFigures& gameMaximised,
                  const PlayCpuFigures& yardstickStart, const PlayCpuFigures& yardstickMaximised,
                  const PlayCpuFigures& pacerStart, const PlayCpuFigures& pacerMaximised) {
    std::printf("targets (%s players):\n", gameStart.arguments[2].c_str());
    const double start = median(gameStart.gamePercent);
    const double maximised = median(gameMaximised.gamePercent);
    const double againstStart = ratio(start, median(yardstickStart.gamePercent));
    const double againstMaximised = ratio(maximised, median(yardstickMaximised.gamePercent));
    report_lines::verdict("game / yardstick CPU, start", againstStart, "<=", yardstickRatioTarget,
                          againstStart <= yardstickRatioTarget);
    report_lines::verdict("game / yardstick CPU, maximised", againstMaximised,
                          "<=", yardstickRatioTarget, againstMaximised <= yardstickRatioTarget);
    // In whole wake-ups a second, as the target is: a span of 30 s holds one more or less as its
    // ends fall between two ticks.
    for (const PlayCpuFigures* figures : {&gameStart, &gameMaximised}) {
        const double wakeUps = median(figures->wakeUpsPerSecond);
        const std::string what = "game woken per s, " + figures->arguments[1];
        report_lines::verdict(what.c_str(), wakeUps, "<=", wakeUpsTarget,
                              std::round(wakeUps) <= wakeUpsTarget);
    }
    report_lines::verdict("game CPU at the start size (%)", start, "<=", cpuTargetPercent,
                          start <= cpuTargetPercent);
    report_lines::verdict("game CPU, maximised / start", ratio(maximised, start),
                          "<=", sizeRatioTarget, ratio(maximised, start) <= sizeRatioTarget);
    std::printf("beside the pacer alone (no target): game / pacer alone CPU, start %.2f, "
                "maximised %.2f\n\n",
                ratio(start, median(pacerStart.gamePercent)),
                ratio(maximised, median(pacerMaximised.gamePercent)));
    std::fflush(stdout);
}
