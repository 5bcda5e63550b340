// The CPU of a network game against a local game, in one run under an Xvfb of its own: the real
// game alone, started with F2, its two keyboard players pressing nothing; then a host and a guest
// on 127.0.0.1, started with F2 on the guest, measured one after the other. Each figure is the
// median of the runs; the target is at most 1.3 times the local game.
// Usage: bench_network_cpu [--seconds N] [--runs N] (per measurement; 20 s, 3 runs unless given)
#include "BenchSession.h"
#include "CpuSpan.h"
#include "DisplayCommand.h"
#include "Options.h"
#include "Percentiles.h"
#include "ProbeProcess.h"
#include "ReportLines.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr double ratioTarget = 1.3;
constexpr const char* gamePort = "47981";

void sleepSeconds(int seconds) {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

// Gives the process's window the focus and presses F2 in it, as xdotool's person would.
void pressNewGame(const ProbeProcess& game, const RunContext& context) {
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    runOnDisplay("sh",
                 {"-c", "window=$(xdotool search --sync --onlyvisible --pid " +
                            std::to_string(game.pid()) +
                            " | head -n 1) && xdotool windowfocus --sync \"$window\" && "
                            "xdotool keydown F2 sleep 0.2 keyup F2"},
                 context.display, quiet);
    close(quiet);
}

struct Figures {
    std::vector<double> local;
    std::vector<double> host;
    std::vector<double> guest;
};

void measureOnce(const RunContext& context, int seconds, Figures& figures) {
    {
        ProbeProcess local(MYACHEBOY_PROGRAM, {}, context.display, context.stderrFd);
        sleepSeconds(2);
        pressNewGame(local, context);
        sleepSeconds(1);
        figures.local.push_back(
            measureCpuSpan(local.pid(), context.serverPid, seconds).processPercent);
        local.stop();
    }
    ProbeProcess host(MYACHEBOY_PROGRAM, {"--host", "--port", gamePort}, context.display,
                      context.stderrFd);
    sleepSeconds(1);
    ProbeProcess guest(MYACHEBOY_PROGRAM, {"--join", "127.0.0.1", "--port", gamePort},
                       context.display, context.stderrFd);
    sleepSeconds(2);
    pressNewGame(guest, context);
    sleepSeconds(1);
    figures.host.push_back(measureCpuSpan(host.pid(), context.serverPid, seconds).processPercent);
    figures.guest.push_back(measureCpuSpan(guest.pid(), context.serverPid, seconds).processPercent);
    guest.stop();
    host.stop();
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    int runs = 3;
    if (!readOptions(argc, argv, {{"--seconds", 1, seconds}, {"--runs", 1, runs}}, {},
                     "[--seconds N] [--runs N]"))
        return 2;
    return runDriver("bench_network_cpu", [&] {
        BenchSession session("1280x1024x24");
        Figures figures;
        for (int run = 0; run < runs; ++run)
            measureOnce(session.context(), seconds, figures);
        report_lines::samples("local game, % of one core:", figures.local);
        report_lines::samples("network host, % of one core:", figures.host);
        report_lines::samples("network guest, % of one core:", figures.guest);
        const double local = percentiles::median(figures.local);
        for (const auto& [what, samples] : {std::pair{"host / local game", &figures.host},
                                            std::pair{"guest / local game", &figures.guest}}) {
            const double ratio = local > 0 ? percentiles::median(*samples) / local : 0;
            report_lines::verdict(what, ratio, "<=", ratioTarget,
                                  local > 0 && ratio <= ratioTarget);
        }
    });
}
