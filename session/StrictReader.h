// Reads fixed-width little-endian values from untrusted bytes; a read past the end fails, and so
// does every read after it.
#pragma once

#include <cstdint>
#include <span>

class StrictReader {
public:
    explicit StrictReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <typename Unsigned> bool read(Unsigned& value) {
        if (bytes_.size() - offset_ < sizeof(Unsigned))
            return false;
        value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
            value =
                static_cast<Unsigned>(value | static_cast<Unsigned>(bytes_[offset_++]) << (8 * i));
        return true;
    }
    // The next `count` bytes, or nothing when fewer are left.
    bool take(std::size_t count, std::span<const std::uint8_t>& taken) {
        if (bytes_.size() - offset_ < count)
            return false;
        taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return true;
    }
    bool atEnd() const { return offset_ == bytes_.size(); }
    // Bytes read so far.
    std::size_t offset() const { return offset_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};
