// A value's bytes as every machine writes them, whatever its compiler, padding or byte order:
// fixed widths, little-endian, in the order they are added. Two machines that hold equal states
// write equal bytes, and so agree on their hash.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CanonicalBytes {
public:
    void add(bool value) { bytes_.push_back(value ? 1 : 0); }
    void add(std::uint8_t value) { bytes_.push_back(value); }
    void add(std::uint16_t value) { addLittleEndian(value, 2); }
    void add(std::uint32_t value) { addLittleEndian(value, 4); }
    void add(std::int32_t value) { addLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void add(std::uint64_t value) { addLittleEndian(value, 8); }
    void add(std::int64_t value) { addLittleEndian(static_cast<std::uint64_t>(value), 8); }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void addLittleEndian(std::uint64_t value, int width);

    std::vector<std::uint8_t> bytes_;
};

// 64-bit FNV-1a (offset basis 0xcbf29ce484222325, prime 0x100000001b3) over the bytes.
std::uint64_t fnv1a64(std::span<const std::uint8_t> bytes);
