// What a network game costs and how it feels, on two network matches in this process joined
// through a relay on 127.0.0.1 with a set delay (half the round trip each way) and loss, each side
// played by a made-up player: the local input's delay in control ticks (from a change of the input
// to the tick that applied it), the depth of the rollbacks, the ticks stalled per 1000, the bytes
// per second each way (UDP payloads, ENet's headers included), and the CPU the two matches take.
// Usage: bench_network [--seconds N] [--only K] (per run; 20 unless given; only the K-th run of
// the six, counted from 1)
#include "NetworkMatch.h"
#include "Options.h"
#include "Percentiles.h"
#include "ScriptedSide.h"
#include "UdpRelay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <map>
#include <sys/resource.h>

namespace {

struct Run {
    int roundTripMs;
    std::uint32_t lossPer10k;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One machine: its match, its player, what it sampled at which tick, and what it confirmed.
struct Machine {
    Machine(PeerRole role, std::uint64_t seed)
        : player(seed, role == PeerRole::Host), match(options(role), [this] {
              const SideInput input = player.next();
              sampled[match.session()->tick()] = input;
              return input;
          }) {
        QObject::connect(&match, &NetworkMatch::stateChanged, [this, role] {
            if (match.state() != NetworkMatch::State::Playing || !match.session())
                return;
            match.session()->setConfirmedObserver(
                [this, role](std::uint64_t tick, const TickInputs& inputs, std::uint64_t) {
                    confirmed[tick] = role == PeerRole::Host ? inputs.left : inputs.right;
                });
        });
    }
    static NetworkMatch::Options options(PeerRole role) {
        NetworkMatch::Options options;
        options.role = role;
        options.matchOnOffer = [] { return MatchConfig{.seed = 5, .width = 360, .height = 260}; };
        return options;
    }
    // For each tick whose sampled input differs from the one before, the ticks until a confirmed
    // tick applied it.
    std::vector<double> inputDelays() const {
        std::vector<double> delays;
        const SideInput* previous = nullptr;
        for (const auto& [tick, input] : sampled) {
            if (previous && input == *previous) {
                previous = &input;
                continue;
            }
            previous = &input;
            for (auto at = confirmed.lower_bound(tick); at != confirmed.end(); ++at)
                if (at->second == input) {
                    delays.push_back(static_cast<double>(at->first - tick));
                    break;
                }
        }
        return delays;
    }

    ScriptedSide player;
    NetworkMatch match;
    std::map<std::uint64_t, SideInput> sampled;
    std::map<std::uint64_t, SideInput> confirmed;
};

std::vector<double> depths(const SessionStats& stats) {
    const std::vector<std::uint64_t> each = rollbackDepths(stats);
    return {each.begin(), each.end()};
}

void measure(const Run& run, int seconds) {
    Machine host(PeerRole::Host, 1);
    host.match.host(0);
    UdpRelay relay(host.match.port(),
                   {.delayMs = run.roundTripMs / 2,
                    .jitterMs = run.roundTripMs / 10,
                    .lossPer10k = run.lossPer10k},
                   3);
    Machine guest(PeerRole::Guest, 2);
    guest.match.join(QStringLiteral("127.0.0.1"), relay.port());
    if (!QTest::qWaitFor([&] { return guest.match.state() == NetworkMatch::State::Playing; },
                         5000)) {
        std::printf("%3d ms, %2u %% lost: did not connect\n", run.roundTripMs,
                    run.lossPer10k / 100);
        return;
    }
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(seconds * 1000);
    const double elapsed = static_cast<double>(wall.elapsed()) / 1000;
    const double cpu = (cpuSeconds() - cpuStart) / elapsed * 100;

    std::vector<double> delays = host.inputDelays();
    const std::vector<double> guestDelays = guest.inputDelays();
    delays.insert(delays.end(), guestDelays.begin(), guestDelays.end());
    std::vector<double> rollbackDepths = depths(host.match.session()->stats());
    const std::vector<double> guestDepths = depths(guest.match.session()->stats());
    rollbackDepths.insert(rollbackDepths.end(), guestDepths.begin(), guestDepths.end());
    const SessionStats& hostStats = host.match.session()->stats();
    const SessionStats& guestStats = guest.match.session()->stats();
    const double ticks =
        static_cast<double>(host.match.session()->tick() + guest.match.session()->tick());
    std::printf("%3d ms, %2u %% lost: input delay median %.0f max %.0f ticks (%zu changes); "
                "rollback depth median %.0f p99 %.0f (%zu rollbacks); stalled %.1f per 1000 "
                "ticks; %.0f / %.0f bytes/s host to guest / back; CPU of both matches %.1f %% "
                "(ENet round trip %u ms); %s\n",
                run.roundTripMs, run.lossPer10k / 100, percentiles::median(delays),
                delays.empty() ? 0.0 : *std::max_element(delays.begin(), delays.end()),
                delays.size(), percentiles::median(rollbackDepths),
                percentiles::nearestRank(rollbackDepths, 99), rollbackDepths.size(),
                static_cast<double>(hostStats.stalls + guestStats.stalls) / ticks * 1000,
                static_cast<double>(relay.bytesToClient()) / elapsed,
                static_cast<double>(relay.bytesToTarget()) / elapsed, cpu, host.match.roundTripMs(),
                hostStats.comparedTicks > 0 && !host.match.session()->desync() &&
                        !guest.match.session()->desync()
                    ? "no desync"
                    : "DESYNC or nothing compared");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    int only = 0;
    if (!readOptions(argc, argv, {{"--seconds", 1, seconds}, {"--only", 1, only}}, {},
                     "[--seconds N] [--only K]"))
        return 2;
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    const Run runs[] = {{0, 0}, {50, 0}, {100, 0}, {150, 0}, {100, 500}, {150, 1000}};
    for (int run = 1; run <= static_cast<int>(std::size(runs)); ++run)
        if (only == 0 || only == run)
            measure(runs[run - 1], seconds);
    return 0;
}
