// Judges the game's CPU against two targets: under 2 % of a core while it plays, and the window
// filling the screen costing at most 1.3 times the start size (only moved sprites repaint).
#include "PlayCpu.h"

#include "CpuSpan.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ReportLines.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

using percentiles::median;

constexpr double cpuTargetPercent = 2;
constexpr double sizeRatioTarget = 1.3;
constexpr int startTimeoutMs = 30'000;

struct Measure {
    const char* what;
    std::vector<double> PlayCpuFigures::*samples;
};

constexpr Measure measures[] = {
    {"game CPU", &PlayCpuFigures::gamePercent},
    {"game CPU by schedstat", &PlayCpuFigures::scheduledPercent},
    {"Xvfb CPU meanwhile", &PlayCpuFigures::serverPercent},
    {"game + Xvfb", &PlayCpuFigures::totalPercent},
};

} // namespace

void measurePlayCpu(PlayCpuFigures& figures, const RunContext& context, int settleSeconds,
                    int seconds) {
    ProbeProcess probe(programBesideThis("bench_play_probe"), {"play", figures.name},
                       context.display, context.stderrFd);
    const std::string line = probe.nextLine(startTimeoutMs);
    if (!line.starts_with("playing "))
        throw std::runtime_error("the play probe did not start a game (\"" + line + "\")");
    figures.window = line.substr(8);
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
    const CpuSpan span = measureCpuSpan(probe.pid(), context.serverPid, seconds);
    figures.gamePercent.push_back(span.processPercent);
    figures.scheduledPercent.push_back(span.scheduledPercent);
    figures.serverPercent.push_back(span.serverPercent);
    figures.totalPercent.push_back(span.processPercent + span.serverPercent);
    probe.stop();
}

void printPlayCpu(const PlayCpuFigures& start, const PlayCpuFigures& maximised) {
    std::printf("start:     %s\nmaximised: %s\n", start.window.c_str(), maximised.window.c_str());
    report_lines::ratioHeader("maximised", "start");
    for (const Measure& measure : measures) {
        const std::string label = std::string(measure.what) + ", median (% of one core)";
        report_lines::ratioRow(label.c_str(), median(maximised.*measure.samples),
                               median(start.*measure.samples));
    }
    std::printf("\n");
    for (const PlayCpuFigures* figures : {&start, &maximised})
        for (const Measure& measure : measures) {
            const std::string label =
                std::string(measure.what) + " samples, " + figures->name + " (%):";
            report_lines::samples(label.c_str(), figures->*measure.samples);
        }

    std::printf("\ntargets:\n");
    for (const PlayCpuFigures* figures : {&start, &maximised}) {
        const double cpu = median(figures->gamePercent);
        const std::string what = "game CPU while playing, " + figures->name + " (%)";
        report_lines::verdict(what.c_str(), cpu, "<", cpuTargetPercent, cpu < cpuTargetPercent);
    }
    const double ratio = median(maximised.gamePercent) / median(start.gamePercent);
    report_lines::verdict("game CPU, maximised / start", ratio, "<=", sizeRatioTarget,
                          ratio <= sizeRatioTarget);
    std::fflush(stdout);
}
