// Two machines' sessions in one process: two made-up players, each at its own session, over a
// simulated link, each session paced as the game paces its own, at the period its time sync asks
// for. Runs a match of a
// number of ticks and then until both sides have confirmed every tick, and records what a test or
// a benchmark checks: what each player gave at which tick, what each side confirmed, and the
// sessions' counts.
#pragma once

#include "RollbackSession.h"
#include "SimulatedNetwork.h"

#include <optional>
#include <vector>

struct PairedRunOptions {
    LinkConditions link;
    std::uint64_t seed = 0;
    std::uint64_t ticks = 1000;
    std::uint32_t inputDelay = 1;
    // How much later the right side starts.
    std::uint64_t startOffsetMicros = 0;
    MatchConfig match;
};

struct PairedSideRecord {
    // The local input each tick ran with as it was given: index T holds the input given when
    // the session ran tick T.
    std::vector<SideInput> given;
    // By tick: the inputs and hash each confirmed.
    std::vector<TickInputs> confirmedInputs;
    std::vector<std::uint64_t> confirmedHashes;
    // Points scored in confirmed ticks, and ticks at which the ball moved.
    std::uint64_t points = 0;
    std::uint64_t ballMoves = 0;
    SessionStats stats;
    std::optional<Desync> desync;
    std::uint64_t finalHash = 0;
};

struct PairedRunResult {
    PairedSideRecord sides[2];
    // Both ran every tick and confirmed it.
    bool finished = false;
    // How far apart the two sides' ticks were, at most, over the second half of the match: what
    // the time sync leaves of a late start.
    std::uint64_t largestLateLead = 0;
    std::uint64_t datagramsSent = 0;
};

PairedRunResult runPairedSessions(const PairedRunOptions& options);
