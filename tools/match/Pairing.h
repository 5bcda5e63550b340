// One pairing of computer players under one ball speed mode, played on the simulated clock.
#pragma once

#include "PlayToPoints.h"

#include <cstdint>

struct Pairing {
    int mode = 0;
    int leftLevel = 0;
    int rightLevel = 0;
};

struct PairingResult {
    Pairing pairing;
    std::int64_t leftPoints = 0;
    std::int64_t rightPoints = 0;
    std::int64_t leftReturns = 0; // returns that kept the ball in play
    std::int64_t rightReturns = 0;
    std::int64_t leftLostOnReturn = 0; // points lost in the very tick of a return
    std::int64_t rightLostOnReturn = 0;
    std::uint64_t simulatedMs = 0;
    double wallSeconds = 0;
    MatchEnd end = MatchEnd::Played;
};

// What every pairing of a run shares.
struct MatchSettings {
    std::int64_t serves = 0;   // points to play
    std::uint64_t seed = 0;    // for SimulatedGame
    std::uint64_t stallMs = 0; // simulated time without a point after which the pairing stops
    std::int32_t width = 0;    // the window's outer size
    std::int32_t height = 0;
};

// Plays until the points reach the serves asked for, as fast as the machine goes, or until the
// stall limit passes without a point.
PairingResult playPairing(const Pairing& pairing, const MatchSettings& settings);
