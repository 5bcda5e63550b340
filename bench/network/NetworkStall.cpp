// What the notice line tells when one machine stops for a while: a host and a guest on 127.0.0.1,
// each in a process of its own, made-up players on both sides; after 5 s of play the guest's
// process is stopped (SIGSTOP) for a set time and then let go. Every 250 ms each side tells the
// round trip its notice line would show (or that it waits, or that the match ended); the lines are
// printed with the time since the guest was stopped, up to the end of a side's match.
// Usage: bench_network_stall [--stop-ms N] [--watch-seconds S] (defaults 3000 ms, 10 s)
#include "MonotonicClock.h"
#include "NetworkMatch.h"
#include "Options.h"
#include "ScriptedSide.h"
#include "SideProcess.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/wait.h>

namespace {

constexpr int reportEveryMs = 250;
constexpr int playBeforeStopMs = 5000;

[[noreturn]] void runSide(PeerRole role, int toParent, char* program, std::uint16_t hostPort) {
    int qtArgc = 1;
    QCoreApplication application(qtArgc, &program);
    ScriptedSide player(role == PeerRole::Host ? 1 : 2, role == PeerRole::Host);
    NetworkMatch::Options options;
    options.role = role;
    options.matchOnOffer = [] { return MatchConfig{.seed = 3, .width = 360, .height = 260}; };
    NetworkMatch match(options, [&] { return player.next(); });
    bool played = false;
    const auto tell = [&] {
        if (match.state() == NetworkMatch::State::Playing) {
            played = true;
            const bool waits = match.session() && match.session()->waiting();
            dprintf(toParent, waits ? "waits\n" : "%u ms\n", match.roundTripMs());
        } else if (played) {
            dprintf(toParent, "ENDED\n");
        }
    };
    QObject::connect(&match, &NetworkMatch::stateChanged, tell);
    QTimer every;
    QObject::connect(&every, &QTimer::timeout, tell);
    every.start(reportEveryMs);
    if (role == PeerRole::Host) {
        if (!match.host(0))
            std::_Exit(1);
        dprintf(toParent, "%u\n", match.port());
    } else {
        match.join(QStringLiteral("127.0.0.1"), hostPort);
    }
    application.exec();
    std::_Exit(0);
}

double secondsSince(long long ns) {
    return static_cast<double>(bench_clock::monotonicNs() - ns) / 1e9;
}

// Prints what both sides tell until `untilNs`, dated from the guest's stop (none before it).
struct Followed {
    // What each side has told of its line so far, and whether its match ended.
    std::string lines[2];
    bool ended[2] = {false, false};
};

void follow(const ForkedChild (&sides)[2], long long untilNs, long long stoppedNs,
            Followed& followed) {
    static const char* const names[] = {"host", "guest"};
    auto& [lines, ended] = followed;
    while (bench_clock::monotonicNs() < untilNs) {
        pollfd fds[2] = {{sides[0].readEnd, POLLIN, 0}, {sides[1].readEnd, POLLIN, 0}};
        if (poll(fds, 2, 50) <= 0)
            continue;
        for (int side = 0; side < 2; ++side) {
            char c = 0;
            if (!(fds[side].revents & POLLIN) || read(fds[side].fd, &c, 1) != 1)
                continue;
            if (c != '\n') {
                lines[side] += c;
                continue;
            }
            if (stoppedNs > 0 && !ended[side])
                std::printf("%6.2f s  %-5s %s\n", secondsSince(stoppedNs), names[side],
                            lines[side].c_str());
            ended[side] = ended[side] || lines[side] == "ENDED";
            lines[side].clear();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    int stopMs = 3000;
    int watchSeconds = 10;
    if (!readOptions(argc, argv, {{"--stop-ms", 0, stopMs}, {"--watch-seconds", 1, watchSeconds}},
                     {}, "[--stop-ms N] [--watch-seconds S]"))
        return 2;
    std::uint16_t hostPort = 0;
    const ForkedChild host =
        startSide([&](int fd) { runSide(PeerRole::Host, fd, argv[0], 0); }, &hostPort);
    const ForkedChild guest =
        startSide([&](int fd) { runSide(PeerRole::Guest, fd, argv[0], hostPort); }, nullptr);
    const ForkedChild sides[2] = {host, guest};
    Followed followed;
    std::printf("the guest stopped for %d ms after %d ms of play, 127.0.0.1 with no relay\n",
                stopMs, playBeforeStopMs);
    const long long start = bench_clock::monotonicNs();
    follow(sides, start + playBeforeStopMs * 1'000'000LL, 0, followed);
    kill(guest.pid, SIGSTOP);
    const long long stopped = bench_clock::monotonicNs();
    follow(sides, stopped + stopMs * 1'000'000LL, stopped, followed);
    kill(guest.pid, SIGCONT);
    std::printf("%6.2f s  the guest goes on\n", secondsSince(stopped));
    follow(sides, bench_clock::monotonicNs() + watchSeconds * 1'000'000'000LL, stopped, followed);
    for (const pid_t pid : {guest.pid, host.pid}) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return 0;
}
