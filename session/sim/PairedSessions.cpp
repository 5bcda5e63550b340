/*
 * Plays two sessions against each other over a simulated link and collects what each side gave and
 * confirmed. Each pacing step delivers datagrams into the sessions and runs the control ticks due;
 * a control tick offers its session one sampled input, sends an update and returns the period
 * until the next. The observers fill the records along the way, until both sides have confirmed
 * every tick, one reports a desync or the simulated time runs out.
 */
#include "PairedSessions.h"

#include "PairedPacing.h"
#include "ScriptedSide.h"

#include <algorithm>
#include <memory>

namespace {

// One machine: its session, its player, and the input sampled but not yet taken.
struct Machine {
    Machine(const SessionConfig& config, SessionLink& link, std::uint64_t seed)
        : session(config, link), player(seed, config.localSide == Side::Left) {}

    RollbackSession session;
    ScriptedSide player;
    std::optional<SideInput> sampled;
    std::int64_t scoresSeen = 0;
    std::int32_t ballX = 0;
};

// Returns the period before the next.
std::uint32_t runControlTick(Machine& machine, PairedSideRecord& record, std::uint64_t ticks) {
    RollbackSession& session = machine.session;
    if (session.tick() < ticks) {
        // An input the session does not take stays sampled and is offered again at the next
        // control tick, so the script moves on once per tick the session runs.
        if (!machine.sampled)
            machine.sampled = machine.player.next();
        const std::uint64_t tick = session.tick();
        if (session.advance(*machine.sampled)) {
            record.given.resize(tick + 1);
            record.given[tick] = *machine.sampled;
            machine.sampled.reset();
        }
    }
    // Sent even when no tick ran or all have run, so that the exchange goes on until both sides
    // have confirmed the match.
    session.sendUpdate();

    const std::int32_t ballX = session.match().state().BallX;
    record.ballMoves += ballX != machine.ballX;
    machine.ballX = ballX;
    return session.tickPeriodMicros();
}

} // namespace

PairedRunResult runPairedSessions(const PairedRunOptions& options) {
    SimulatedNetwork network(options.link, options.seed);
    PairedRunResult result;
    // Held by pointer, since the callbacks below keep references to the machines and their
    // sessions.
    std::unique_ptr<Machine> machines[2];
    for (Side side : bothSides) {
        const std::size_t i = side == Side::Left ? 0 : 1;
        const SessionConfig config{options.match, side, options.inputDelay};
        // Seed 5 gives the left player 11 and the right 12, so the two scripts differ.
        machines[i] =
            std::make_unique<Machine>(config, network.linkFrom(side), options.seed * 2 + 1 + i);
        PairedSideRecord& record = result.sides[i];
        machines[i]->session.setConfirmedObserver(
            [&record, &machine = *machines[i]](std::uint64_t, const TickInputs& inputs,
                                               std::uint64_t hash) {
                record.confirmedInputs.push_back(inputs);
                record.confirmedHashes.push_back(hash);
                // A new game sets the scores back: only a rise is a point.
                const ConfirmedView& seen = machine.session.confirmed();
                const std::int64_t scores = seen.score1 + seen.score2;
                if (scores > machine.scoresSeen)
                    record.points += static_cast<std::uint64_t>(scores - machine.scoresSeen);
                // Lowered by a new game too, so that its first point counts as a rise from zero.
                machine.scoresSeen = scores;
            });
        network.setReceiver(
            side, [&session = machines[i]->session](auto bytes) { session.receive(bytes); });
    }
    const auto ticking = [&](std::size_t i) {
        // Copies i, which ends with this call while the returned function lives on in the pacing.
        return [&, i] { return runControlTick(*machines[i], result.sides[i], options.ticks); };
    };
    PairedPacing pacing(network, ticking(0), ticking(1),
                        static_cast<std::int64_t>(options.startOffsetMicros));

    const auto finished = [&] {
        return std::all_of(std::begin(machines), std::end(machines), [&](const auto& machine) {
            return machine->session.confirmed().ticks == options.ticks;
        });
    };
    const auto stopped = [&] {
        return machines[0]->session.desync() || machines[1]->session.desync();
    };
    // Bounded in simulated time: twice the match's length, and ten seconds more to finish.
    const auto endMicros =
        static_cast<std::int64_t>(options.ticks * controlTickMs * 2000 + 10'000'000);
    while (!finished() && !stopped() && pacing.nowMicros() <= endMicros) {
        pacing.step();
        const std::uint64_t leftTick = machines[0]->session.tick();
        const std::uint64_t rightTick = machines[1]->session.tick();
        // Measured only while both are past the half and neither is done: of 1000 ticks, sides at
        // 620 and 617 give 3.
        if (std::min(leftTick, rightTick) >= options.ticks / 2 &&
            std::max(leftTick, rightTick) < options.ticks)
            result.largestLateLead =
                std::max(result.largestLateLead,
                         std::max(leftTick, rightTick) - std::min(leftTick, rightTick));
    }

    // Asked again, because the loop also ends on a desync or at the time limit.
    result.finished = finished();
    result.datagramsSent = network.sent();
    for (std::size_t i = 0; i < 2; ++i) {
        PairedSideRecord& record = result.sides[i];
        record.stats = machines[i]->session.stats();
        record.desync = machines[i]->session.desync();
        record.finalHash = snapshotHash(machines[i]->session.match().snapshot());
    }
    return result;
}
