#include "MatchRandom.h"

#include "SplitMix64.h"

std::uint64_t MatchRandom::mixedSeed(std::uint64_t matchSeed, std::uint64_t nowMs) {
    return splitMix64Finalise(matchSeed + nowMs * splitMix64Gamma);
}
