// A long network match, to show that it lasts: a host, a guest and a relay on 127.0.0.1 between
// them (half the round trip each way, a tenth of it as jitter, a share of the datagrams lost each
// way), each in a process of its own, made-up players on both sides. Each side tells whether its
// match ended before the time and how long the other had been silent then, the stalls, the
// rollback depth, whether the matches came apart, and its resident memory at the start and the end.
// Exits 1 when either side's match ended early or came apart.
// Usage: bench_network_soak [--seconds N] [--round-trip MS] [--loss-per-mille P] [--seed S]
// (defaults 1800 s, 150 ms, 100 = 10 %, 1)
#include "Options.h"
#include "SideProcess.h"
#include "SoakSide.h"
#include "UdpRelay.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Settings {
    int seconds = 1800;
    int roundTripMs = 150;
    int lossPerMille = 100;
    int seed = 1;
};

// The child's end: a Qt application of its own, telling the parent through the pipe.
[[noreturn]] void runSide(PeerRole role, const Settings& settings, int toParent, char* program,
                          std::uint16_t hostPort) {
    int qtArgc = 1;
    QCoreApplication application(qtArgc, &program);
    SoakSide side(role, role == PeerRole::Host ? 1 : 2);
    side.play(settings.seconds, [&] { dprintf(toParent, "%s\n", side.report().c_str()); });
    if (role == PeerRole::Host) {
        if (!side.match().host(0))
            std::_Exit(1);
        dprintf(toParent, "%u\n", side.match().port());
    } else {
        side.match().join(QStringLiteral("127.0.0.1"), hostPort);
    }
    application.exec();
    std::_Exit(0);
}

[[noreturn]] void runRelay(const Settings& settings, int toParent, char* program,
                           std::uint16_t hostPort) {
    int qtArgc = 1;
    QCoreApplication application(qtArgc, &program);
    UdpRelay relay(hostPort,
                   {.delayMs = settings.roundTripMs / 2,
                    .jitterMs = settings.roundTripMs / 10,
                    .lossPer10k = static_cast<std::uint32_t>(settings.lossPerMille) * 10},
                   static_cast<std::uint64_t>(settings.seed));
    dprintf(toParent, "%u\n", relay.port());
    application.exec();
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!readOptions(argc, argv,
                     {{"--seconds", 1, settings.seconds},
                      {"--round-trip", 0, settings.roundTripMs},
                      {"--loss-per-mille", 0, settings.lossPerMille},
                      {"--seed", 0, settings.seed}},
                     {}, "[--seconds N] [--round-trip MS] [--loss-per-mille P] [--seed S]"))
        return 2;
    if (settings.lossPerMille > 1000) {
        std::fprintf(stderr, "the loss is at most 1000 per mille\n");
        return 2;
    }
    std::printf("%d s at a %d ms round trip, %.1f %% lost each way, seed %d\n", settings.seconds,
                settings.roundTripMs, settings.lossPerMille / 10.0, settings.seed);
    std::fflush(stdout);

    std::uint16_t hostPort = 0;
    const ForkedChild host =
        startSide([&](int fd) { runSide(PeerRole::Host, settings, fd, argv[0], 0); }, &hostPort);
    std::uint16_t relayPort = 0;
    const ForkedChild relay =
        startSide([&](int fd) { runRelay(settings, fd, argv[0], hostPort); }, &relayPort);
    const ForkedChild guest = startSide(
        [&](int fd) { runSide(PeerRole::Guest, settings, fd, argv[0], relayPort); }, nullptr);

    const int reportWaitMs = (settings.seconds + 60) * 1000;
    bool lasted = hostPort != 0 && relayPort != 0;
    for (const auto& [name, side] : {std::pair{"host", host}, std::pair{"guest", guest}}) {
        const std::string report = readLine(side.readEnd, reportWaitMs);
        std::printf("%s: %s\n", name, report.empty() ? "NO REPORT" : report.c_str());
        lasted = lasted && report.starts_with("played to the end") &&
                 report.find("DESYNC") == std::string::npos;
    }
    for (const pid_t pid : {guest.pid, relay.pid, host.pid})
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    return lasted ? 0 : 1;
}
