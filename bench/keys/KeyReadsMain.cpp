// How much each way of reading the X keyboard costs the game's control tick: the key read
// probe, its pacer polling at every tick, with every reader in turn, under an Xvfb server of its
// own, its CPU and wake-ups and the X server's over the same span, and how long each poll took. The
// raw reader runs twice: as it is, and with Shift held the whole time by xdotool, as a player holds
// a key (it then asks for a key map at every poll). After the span, the raw readers' probes time
// starting listening with its first poll (New, resume) and stopping it (Pause, End).
#include "BenchSession.h"
#include "CpuSpan.h"
#include "DisplayCommand.h"
#include "HeldKey.h"
#include "KeyReadsReport.h"
#include "MachineInfo.h"
#include "Options.h"
#include "ProbeProcess.h"
#include "ReaderFigures.h"

#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

void readListenLine(ProbeProcess& probe, ListenFigures& listen) {
    double count = 0;
    std::array<double, 6> figures{};
    // 200 cycles of 40 ms, longer on a busy machine.
    const std::string line = probe.nextLine(60'000);
    if (std::sscanf(line.c_str(), "listen %lf %lf %lf %lf %lf %lf %lf", &count, &figures[0],
                    &figures[1], &figures[2], &figures[3], &figures[4], &figures[5]) != 7)
        throw std::runtime_error("no listening times from the probe (it said \"" + line + "\")");
    listen.startMedianUs.push_back(figures[0]);
    listen.startP95Us.push_back(figures[1]);
    listen.startMaxUs.push_back(figures[2]);
    listen.stopMedianUs.push_back(figures[3]);
    listen.stopP95Us.push_back(figures[4]);
    listen.stopMaxUs.push_back(figures[5]);
}

void measure(Reader& reader, const RunContext& context, int seconds) {
    // Pressed before the probe starts, let go after it is stopped.
    std::optional<HeldKey> held;
    if (reader.keyHeld)
        held.emplace(context.display, "Shift_L", context.stderrFd);
    ProbeProcess probe(programBesideThis("bench_key_reads_probe"),
                       {reader.probe, std::to_string(seconds)}, context.display, context.stderrFd);
    probe.waitForReady();
    const CpuSpan span = measureCpuSpan(probe.pid(), context.serverPid, seconds);
    double count = 0, median = 0, p95 = 0, longest = 0;
    const std::string line = probe.nextLine(5000);
    if (std::sscanf(line.c_str(), "polls %lf %lf %lf %lf", &count, &median, &p95, &longest) != 4)
        throw std::runtime_error("no poll times from the probe (it said \"" + line + "\")");
    if (std::string_view(reader.probe).starts_with("raw"))
        readListenLine(probe, reader.listen);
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
                     "[--runs N] [--seconds N]  (needs Xvfb and xdotool)"))
        return 2;
    return runDriver("bench_key_reads", [&] {
        BenchSession session("1280x1024x24");
        // Fails now rather than at the first run with a key held.
        runOnDisplay("xdotool", {"version"}, session.context().display, session.context().stderrFd);
        std::array<Reader, 5> readers{
            {{"none", "none", "no key reads", false},
             {"keymap", "keymap", "key map, Qt's connection", false},
             {"own-keymap", "own-keymap", "key map, own connection", false},
             {"raw", "raw", "XInput 2 raw events", false},
             {"raw-held", "raw-held", "raw, a key held", true}}};
        std::printf("the game's pacer polls the keyboard every control tick of 10 ms; no window\n");
        std::printf("%d run(s) of %d s per reader, in rotating order; raw: then 200 stops and "
                    "starts of listening, 20 ms apart\n",
                    runs, seconds);
        printLoad("before");
        for (int run = 0; run < runs; ++run)
            for (std::size_t k = 0; k < readers.size(); ++k)
                measure(readers[(run + k) % readers.size()], session.context(), seconds);
        printLoad("after");
        printReaderTable(readers);
        printListenTable(readers);
    });
}
