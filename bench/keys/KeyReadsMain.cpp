// How much each way of reading the X keyboard costs the game's control tick: the key read
// probe with every reader in turn, under an Xvfb server of its own, its CPU and wake-ups and the
// X server's over the same span, and how long each poll took.
#include "BenchSession.h"
#include "CpuSpan.h"
#include "MachineInfo.h"
#include "Options.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ReportLines.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Reader {
    const char* name;
    const char* what;
    std::vector<double> percent, scheduledPercent, runs, serverPercent, serverRuns;
    std::vector<double> medianUs, p95Us;
};

void measure(Reader& reader, const RunContext& context, int seconds) {
    ProbeProcess probe(programBesideThis("bench_key_reads_probe"),
                       {reader.name, std::to_string(seconds)}, context.display, context.stderrFd);
    probe.waitForReady();
    const CpuSpan span = measureCpuSpan(probe.pid(), context.serverPid, seconds);
    double count = 0, median = 0, p95 = 0, longest = 0;
    const std::string line = probe.nextLine(5000);
    if (std::sscanf(line.c_str(), "polls %lf %lf %lf %lf", &count, &median, &p95, &longest) != 4)
        throw std::runtime_error("no poll times from the probe (it said \"" + line + "\")");
    reader.percent.push_back(span.processPercent);
    reader.scheduledPercent.push_back(span.scheduledPercent);
    reader.runs.push_back(span.processRunsPerSecond);
    reader.serverPercent.push_back(span.serverPercent);
    reader.serverRuns.push_back(span.serverRunsPerSecond);
    reader.medianUs.push_back(median);
    reader.p95Us.push_back(p95);
    probe.stop();
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    int seconds = 20;
    if (!readOptions(argc, argv, {{"--runs", 1, runs}, {"--seconds", 1, seconds}}, {},
                     "[--runs N] [--seconds N]"))
        return 2;
    return runDriver("bench_key_reads", [&] {
        BenchSession session("1280x1024x24");
        std::array<Reader, 4> readers{
            {{"none", "no key reads", {}, {}, {}, {}, {}, {}, {}},
             {"keymap", "key map, Qt's connection", {}, {}, {}, {}, {}, {}, {}},
             {"own-keymap", "key map, own connection", {}, {}, {}, {}, {}, {}, {}},
             {"raw", "XInput 2 raw events", {}, {}, {}, {}, {}, {}, {}}}};
        std::printf("T1 polls the keyboard every 10 ms; T2, T3 at 10 ms, T4 at 20 ms; no window\n");
        std::printf("%d run(s) of %d s per reader, in rotating order\n", runs, seconds);
        printLoad("before");
        for (int run = 0; run < runs; ++run)
            for (std::size_t k = 0; k < readers.size(); ++k)
                measure(readers[(run + k) % readers.size()], session.context(), seconds);
        printLoad("after");
        std::printf("\n%-26s %8s %8s %8s %8s %8s %9s %9s\n", "medians of the runs", "CPU %",
                    "sched %", "runs/s", "Xvfb %", "Xvfb r/s", "poll us", "p95 us");
        for (const Reader& reader : readers)
            std::printf("%-26s %8.2f %8.2f %8.1f %8.2f %8.1f %9.1f %9.1f\n", reader.what,
                        percentiles::median(reader.percent),
                        percentiles::median(reader.scheduledPercent),
                        percentiles::median(reader.runs), percentiles::median(reader.serverPercent),
                        percentiles::median(reader.serverRuns),
                        percentiles::median(reader.medianUs), percentiles::median(reader.p95Us));
        for (const Reader& reader : readers)
            report_lines::samples((std::string("CPU samples, ") + reader.name + " (%):").c_str(),
                                  reader.percent);
    });
}
