// Judges the game's CPU against its targets: no more than the yardstick, which ticks as often and
// moves as much; at most 2.5 % of a core at the start size; filling the screen at most 1.1 times
// the start size (only moved sprites repaint).
#include "PlayCpu.h"

#include "CpuSpan.h"
#include "MonotonicClock.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ReportLines.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using percentiles::median;

constexpr double yardstickRatioTarget = 1.0;
constexpr double cpuTargetPercent = 2.5;
constexpr double sizeRatioTarget = 1.1;
// The probe writes its paint totals once a second; a pause this long means none is pending.
constexpr int paintLineWaitMs = 100;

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
    {"Xvfb put on a CPU", "per s", &PlayCpuFigures::serverRunsPerSecond},
    {"paint events", "per s", &PlayCpuFigures::paintsPerSecond},
    {"pixels repainted", "per s", &PlayCpuFigures::pixelsPerSecond},
};

struct PaintTotals {
    double events = 0;
    double pixels = 0;
    long long atNs = 0;
};

// The latest "painted" line the probe has written so far, stamped with when it was read.
PaintTotals latestPaintTotals(ProbeProcess& probe, PaintTotals latest) {
    for (std::string line = probe.nextLine(paintLineWaitMs); !line.empty();
         line = probe.nextLine(paintLineWaitMs))
        std::sscanf(line.c_str(), "painted %lf %lf", &latest.events, &latest.pixels);
    latest.atNs = bench_clock::monotonicNs();
    return latest;
}

} // namespace

void measurePlayCpu(PlayCpuFigures& figures, const RunContext& context, int settleSeconds,
                    int seconds) {
    ProbeProcess probe(figures.probe, figures.arguments, context.display, context.stderrFd);
    figures.window = probe.waitForReady();
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
    const PaintTotals before = latestPaintTotals(probe, {});
    const CpuSpan span = measureCpuSpan(probe.pid(), context.serverPid, seconds);
    const PaintTotals after = latestPaintTotals(probe, before);
    // The totals are a second old at most at either end, so this is the rate over the span.
    const double paintSeconds = static_cast<double>(after.atNs - before.atNs) / 1e9;
    figures.paintsPerSecond.push_back((after.events - before.events) / paintSeconds);
    figures.pixelsPerSecond.push_back((after.pixels - before.pixels) / paintSeconds);
    figures.gamePercent.push_back(span.processPercent);
    figures.scheduledPercent.push_back(span.scheduledPercent);
    figures.serverPercent.push_back(span.serverPercent);
    figures.totalPercent.push_back(span.processPercent + span.serverPercent);
    figures.runsPerSecond.push_back(span.processRunsPerSecond);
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
    for (const PlayCpuFigures* figures : {&start, &maximised}) {
        const std::string label = "CPU samples, " + figures->arguments[1] + " (%):";
        report_lines::samples(label.c_str(), figures->gamePercent);
    }
    std::printf("\n");
}

void judgePlayCpu(const PlayCpuFigures& gameStart, const PlayCpuFigures& gameMaximised,
                  const PlayCpuFigures& yardstickStart, const PlayCpuFigures& yardstickMaximised) {
    std::printf("targets (%s players):\n", gameStart.arguments[2].c_str());
    const double start = median(gameStart.gamePercent);
    const double maximised = median(gameMaximised.gamePercent);
    const double againstStart = start / median(yardstickStart.gamePercent);
    const double againstMaximised = maximised / median(yardstickMaximised.gamePercent);
    report_lines::verdict("game / yardstick CPU, start", againstStart, "<=", yardstickRatioTarget,
                          againstStart <= yardstickRatioTarget);
    report_lines::verdict("game / yardstick CPU, maximised", againstMaximised,
                          "<=", yardstickRatioTarget, againstMaximised <= yardstickRatioTarget);
    report_lines::verdict("game CPU at the start size (%)", start, "<=", cpuTargetPercent,
                          start <= cpuTargetPercent);
    report_lines::verdict("game CPU, maximised / start", maximised / start, "<=", sizeRatioTarget,
                          maximised / start <= sizeRatioTarget);
    std::printf("\n");
    std::fflush(stdout);
}
