#include "CanonicalBytes.h"

void CanonicalBytes::addLittleEndian(std::uint64_t value, int width) {
    for (int byte = 0; byte < width; ++byte)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

std::uint64_t fnv1a64(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}
