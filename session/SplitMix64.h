// splitmix64: a finaliser that mixes the bits of a 64-bit number thoroughly, and the generator that
// applies it to a counter. Portable and the same on every machine.
#pragma once

#include <cstdint>

constexpr std::uint64_t splitMix64Finalise(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t splitMix64Gamma = 0x9e3779b97f4a7c15ULL;

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() { return splitMix64Finalise(state_ += splitMix64Gamma); }

private:
    std::uint64_t state_;
};
