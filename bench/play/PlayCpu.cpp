// Judges the game's CPU against two targets: under 2 % of a core while it plays, and the window
// filling the screen costing at most 1.3 times the start size (only moved sprites repaint).
#include "PlayCpu.h"

#include "CpuSpan.h"
#include "MonotonicClock.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ReadyLine.h"
#include "ReportLines.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using percentiles::median;

constexpr double cpuTargetPercent = 2;
constexpr double sizeRatioTarget = 1.3;
// The probe writes its paint totals once a second; a pause this long means none is pending.
constexpr int paintLineWaitMs = 100;

struct Measure {
    const char* what;
    const char* unit;
    std::vector<double> PlayCpuFigures::*samples;
};

constexpr Measure measures[] = {
    {"game CPU", "% of one core", &PlayCpuFigures::gamePercent},
    {"game CPU by schedstat", "% of one core", &PlayCpuFigures::scheduledPercent},
    {"Xvfb CPU meanwhile", "% of one core", &PlayCpuFigures::serverPercent},
    {"game + Xvfb", "% of one core", &PlayCpuFigures::totalPercent},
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
    ProbeProcess probe(programBesideThis("bench_play_probe"), {"play", figures.size, figures.speed},
                       context.display, context.stderrFd);
    figures.window = waitForReady(probe);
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
    probe.stop();
}

void printPlayCpu(const PlayCpuFigures& start, const PlayCpuFigures& maximised,
                  bool sameTimerRates) {
    std::printf("ball speed: %s\nstart:     %s\nmaximised: %s\n", start.speed.c_str(),
                start.window.c_str(), maximised.window.c_str());
    report_lines::ratioHeader("maximised", "start");
    for (const Measure& measure : measures) {
        const std::string label = std::string(measure.what) + ", median (" + measure.unit + ")";
        report_lines::ratioRow(label.c_str(), median(maximised.*measure.samples),
                               median(start.*measure.samples));
    }
    for (const PlayCpuFigures* figures : {&start, &maximised})
        for (const Measure& measure : measures) {
            const std::string label = std::string(measure.what) + " samples, " + figures->size +
                                      " (" + measure.unit + "):";
            report_lines::samples(label.c_str(), figures->*measure.samples);
        }

    std::printf("targets (%s):\n", start.speed.c_str());
    for (const PlayCpuFigures* figures : {&start, &maximised}) {
        const double cpu = median(figures->gamePercent);
        const std::string what = "game CPU while playing, " + figures->size + " (%)";
        report_lines::verdict(what.c_str(), cpu, "<", cpuTargetPercent, cpu < cpuTargetPercent);
    }
    const double ratio = median(maximised.gamePercent) / median(start.gamePercent);
    if (sameTimerRates)
        report_lines::verdict("game CPU, maximised / start", ratio, "<=", sizeRatioTarget,
                              ratio <= sizeRatioTarget);
    else
        std::printf("  game CPU, maximised / start: %.2f, not judged: the timers ran at other "
                    "rates\n",
                    ratio);
    std::printf("\n");
    std::fflush(stdout);
}
