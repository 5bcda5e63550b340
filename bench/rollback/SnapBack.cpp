// What a player sees of the other paddle when a rollback corrects it: two sessions on simulated
// time over a simulated link (half the round trip each way, a tenth of it as jitter, none or 10 %
// of the datagrams lost), each side played by keys as a person presses them (150 to 250 ms a
// press, 100 to 600 ms between, up or down), at the start size and paddle speed. At every datagram
// that rolls the match back, the other paddle's row in the newest state (the one drawn) is taken
// before and after; the jump is what the eye sees. Prints, for 50, 150 and 300 ms: how many
// rollbacks moved the other paddle, by how much (min, p10, median, p90, max, from the third second
// on), and how many such jumps came per press of the other player.
// Usage: bench_snap_back [--seconds N] (of play per run; default 600)
#include "Options.h"
#include "PairedPacing.h"
#include "Percentiles.h"
#include "RollbackSession.h"
#include "SimulatedNetwork.h"
#include "SplitMix64.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::uint64_t warmUpTicks = 200;

// Keys as a person presses them; the left side starts the game.
class PressingPlayer {
public:
    PressingPlayer(std::uint64_t seed, bool starts) : draws_(seed), starts_(starts) {}

    SideInput next() {
        SideInput input;
        if (ticks_++ == 0 && starts_) {
            input.command = MatchCommand::New;
            return input;
        }
        if (left_ == 0) {
            pressing_ = !pressing_;
            up_ = draws_.next() % 2 == 0;
            // In control ticks of 10 ms.
            left_ = pressing_ ? 15 + draws_.next() % 11 : 10 + draws_.next() % 51;
            presses_ += pressing_ ? 1 : 0;
        }
        --left_;
        input.upHeld = pressing_ && up_;
        input.downHeld = pressing_ && !up_;
        return input;
    }
    std::uint64_t presses() const { return presses_; }

private:
    SplitMix64 draws_;
    bool starts_;
    std::uint64_t ticks_ = 0;
    std::uint64_t left_ = 0;
    bool pressing_ = false;
    bool up_ = false;
    std::uint64_t presses_ = 0;
};

struct Machine {
    Machine(Side side, SessionLink& link, std::uint64_t seed)
        : session({MatchConfig{.seed = 21}, side, 1}, link), player(seed, side == Side::Left),
          side(side) {}
    // The other side's paddle in the newest state: the one drawn.
    std::int32_t otherPaddle() const {
        const GameState& state = session.match().state();
        return side == Side::Left ? state.Paddle2Y : state.Paddle1Y;
    }

    RollbackSession session;
    PressingPlayer player;
    Side side;
};

struct Run {
    std::uint32_t roundTripMs;
    std::uint32_t lossPer10k;
};

void measure(const Run& run, int seconds) {
    SimulatedNetwork network({.roundTripMs = run.roundTripMs,
                              .jitterMicros = run.roundTripMs * 100,
                              .lossPer10k = run.lossPer10k},
                             17);
    std::unique_ptr<Machine> machines[2];
    for (const Side side : bothSides)
        machines[side == Side::Left ? 0 : 1] =
            std::make_unique<Machine>(side, network.linkFrom(side), side == Side::Left ? 5 : 6);
    std::vector<double> jumps;
    std::uint64_t rollbacks = 0;
    for (auto& machine : machines)
        network.setReceiver(machine->side, [&jumps, &rollbacks, &m = *machine](auto bytes) {
            const std::uint64_t before = m.session.stats().rollbacks;
            const std::int32_t row = m.otherPaddle();
            m.session.receive(bytes);
            if (m.session.stats().rollbacks == before)
                return;
            ++rollbacks;
            // The first seconds hold the first New, which places both paddles.
            if (const std::int32_t jump = std::abs(m.otherPaddle() - row);
                jump > 0 && m.session.tick() >= warmUpTicks)
                jumps.push_back(jump);
        });
    const auto ticking = [](Machine& machine) {
        return [&machine] {
            if (machine.session.canAdvance())
                machine.session.advance(machine.player.next());
            else
                machine.session.advance({});
            machine.session.sendUpdate();
            return machine.session.tickPeriodMicros();
        };
    };
    PairedPacing pacing(network, ticking(*machines[0]), ticking(*machines[1]), 0);
    const std::int64_t endMicros = std::int64_t{seconds} * 1'000'000;
    while (pacing.nowMicros() < endMicros)
        pacing.step();
    const double presses =
        static_cast<double>(machines[0]->player.presses() + machines[1]->player.presses());
    std::printf("%3u ms, %2u %% lost: %zu of %llu rollbacks moved the other paddle; jump min %.0f "
                "px, p10 %.0f, median %.0f, p90 %.0f, max %.0f; %.2f such jumps a press (%.0f "
                "presses)%s\n",
                run.roundTripMs, run.lossPer10k / 100, jumps.size(),
                static_cast<unsigned long long>(rollbacks), percentiles::nearestRank(jumps, 0),
                percentiles::nearestRank(jumps, 10), percentiles::median(jumps),
                percentiles::nearestRank(jumps, 90),
                jumps.empty() ? 0.0 : *std::max_element(jumps.begin(), jumps.end()),
                presses > 0 ? static_cast<double>(jumps.size()) / presses : 0.0, presses,
                machines[0]->session.desync() || machines[1]->session.desync() ? "; DESYNC" : "");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 600;
    if (!readOptions(argc, argv, {{"--seconds", 1, seconds}}, {}, "[--seconds N]"))
        return 2;
    for (const Run run :
         {Run{50, 0}, Run{150, 0}, Run{300, 0}, Run{50, 1000}, Run{150, 1000}, Run{300, 1000}})
        measure(run, seconds);
    return 0;
}
