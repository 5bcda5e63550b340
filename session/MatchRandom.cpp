#include "MatchRandom.h"

std::uint64_t MatchRandom::mixedSeed(std::uint64_t matchSeed, std::uint64_t nowMs) {
    std::uint64_t z = matchSeed + nowMs * 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
