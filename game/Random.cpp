#include "Random.h"

std::uint32_t ClockSeededRandom::oneTo(std::uint32_t n) {
    seed_ = seed_ * 0x08088405U + 1U;
    // The high bits of the seed scaled to n: uniform without the bias of a remainder.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32) + 1U;
}
