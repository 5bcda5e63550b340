// What a rollback costs during a running match: restoring the snapshot of 15 control ticks ago and
// running those ticks again with their snapshots (the match alone), and the whole path of a
// datagram whose input differs from the prediction 15 ticks back (decoding, restoring, running 15
// ticks again, hashing the ticks it confirms). Made-up players play the match at the design size.
// Usage: bench_rollback [--samples N]
#include "HeldLink.h"
#include "MonotonicClock.h"
#include "Options.h"
#include "Percentiles.h"
#include "ReportLines.h"
#include "RollbackSession.h"
#include "ScriptedSide.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::uint64_t depth = RollbackSession::predictionWindow;
constexpr double targetUs = 200;
// Play before measuring: the ball is moving and the speed modes have changed it.
constexpr int warmUpTicks = 3000;

double elapsedUs(long long startNs) {
    return static_cast<double>(bench_clock::monotonicNs() - startNs) / 1e3;
}

void printRow(const char* what, const std::vector<double>& us) {
    std::printf("%-46s median %6.1f us  p99 %6.1f us  max %6.1f us  (%zu samples)\n", what,
                percentiles::median(us), percentiles::nearestRank(us, 99),
                report_lines::largest(us), us.size());
}

// The match alone: each sample runs a new tick, then goes back 15 ticks and runs them again.
std::vector<double> matchResimulation(int samples) {
    Match match(MatchConfig{.seed = 1});
    ScriptedSide left(3, true);
    ScriptedSide right(4, false);
    std::array<MatchSnapshot, depth + 1> starts;
    std::array<TickInputs, depth + 1> inputs;
    std::vector<double> us;
    for (std::uint64_t t = 0; t < warmUpTicks + depth + static_cast<std::uint64_t>(samples); ++t) {
        starts[t % starts.size()] = match.snapshot();
        inputs[t % inputs.size()] = {left.next(), right.next()};
        match.runTick(inputs[t % inputs.size()]);
        if (t < warmUpTicks + depth)
            continue;
        const long long start = bench_clock::monotonicNs();
        const std::uint64_t from = t + 1 - depth;
        match.restore(starts[from % starts.size()]);
        for (std::uint64_t r = from; r <= t; ++r) {
            if (r != from)
                starts[r % starts.size()] = match.snapshot();
            match.runTick(inputs[r % inputs.size()]);
        }
        us.push_back(elapsedUs(start));
    }
    return us;
}

// Two sessions: the right side's datagrams reach the left one in bursts of 15 ticks, each burst
// with keys other than the left predicted, so that its datagram rolls the left back 15 ticks.
std::vector<double> sessionRollback(int samples) {
    HeldLink leftLink;
    HeldLink rightLink;
    RollbackSession left({MatchConfig{.seed = 2}, Side::Left, 0}, leftLink);
    RollbackSession right({MatchConfig{.seed = 2}, Side::Right, 0}, rightLink);
    ScriptedSide leftPlayer(5, true);
    SideInput rightKeys;
    std::vector<double> us;
    const auto tick = [&] {
        left.advance(leftPlayer.next());
        right.advance(rightKeys);
        left.sendUpdate();
        right.sendUpdate();
        leftLink.deliverAll(right);
    };
    for (int t = 0; t < warmUpTicks; ++t) {
        tick();
        rightLink.deliverAll(left);
    }
    while (static_cast<int>(us.size()) < samples) {
        rightKeys.upHeld = !rightKeys.upHeld;
        rightKeys.downHeld = !rightKeys.upHeld;
        for (std::uint64_t t = 0; t < depth; ++t)
            tick();
        // Only the newest datagram: it carries every input the left lacks.
        const std::vector<std::uint8_t> newest = rightLink.sent.back();
        rightLink.sent.clear();
        const std::uint64_t rollbacks = left.stats().rollbacks;
        const long long start = bench_clock::monotonicNs();
        left.receive(newest);
        const double spent = elapsedUs(start);
        if (left.stats().rollbacks == rollbacks + 1 && left.stats().rollbacksByDepth[depth] > 0)
            us.push_back(spent);
    }
    std::printf("session rollbacks of %llu ticks measured: %zu of %llu rollbacks\n",
                static_cast<unsigned long long>(depth), us.size(),
                static_cast<unsigned long long>(left.stats().rollbacks));
    return us;
}

} // namespace

int main(int argc, char** argv) {
    int samples = 20000;
    if (!readOptions(argc, argv, {{"--samples", 1, samples}}, {}, "[--samples N]"))
        return 2;
    const std::vector<double> match = matchResimulation(samples);
    const std::vector<double> session = sessionRollback(samples / 10);
    printRow("match: restore and run 15 ticks again", match);
    printRow("session: a datagram that rolls back 15 ticks", session);
    const double median = std::max(percentiles::median(match), percentiles::median(session));
    const double largest = std::max(report_lines::largest(match), report_lines::largest(session));
    report_lines::verdict("median, the slower of the two", median, "<", targetUs,
                          median < targetUs);
    report_lines::verdict("maximum, the slower of the two", largest, "<", targetUs,
                          largest < targetUs);
    return 0;
}
