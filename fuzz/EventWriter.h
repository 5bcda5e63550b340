// Writes fuzzer inputs event by event, in the encoding EventPlayer reads, for hand-made seeds.
#pragma once

#include "GameEvent.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Builds a fuzzer input as a growing byte vector. The event methods append a code byte and then
// its operands, and return the writer so that calls can be chained; bytes() gives the result.
// Operand order and widths must match what EventPlayer reads, because the encoding has no
// separators: one byte too many or too few shifts the meaning of everything after it.
class EventWriter {
public:
    // New, Pause or End.
    EventWriter& command(EventCode code) {
        put(code);
        return *this;
    }
    // `flags` from settings_flags; levels as levels() gives them.
    EventWriter& settings(std::uint8_t paddleSpeed, std::uint8_t ballSpeedMode,
                          std::uint8_t flags) {
        put(EventCode::Settings);
        // The player adds the 1 back, so speed 1 is stored as 0 and 255 as 254.
        putBytes({static_cast<std::uint8_t>(paddleSpeed - 1), ballSpeedMode, flags});
        return *this;
    }
    EventWriter& rebind(std::initializer_list<std::uint8_t> scanCodes) {
        put(EventCode::Rebind);
        // Give at most four codes: the player takes the count modulo 5, so five would be read as
        // none and the codes as events.
        bytes_.push_back(static_cast<std::uint8_t>(scanCodes.size()));
        putBytes(scanCodes);
        return *this;
    }
    // Hold, Release or Tap.
    EventWriter& key(EventCode what, std::uint8_t scanCode) {
        put(what);
        bytes_.push_back(scanCode);
        return *this;
    }
    EventWriter& mouseMove(std::int32_t y) {
        put(EventCode::MouseMove);
        // Four bytes, low byte first; -1 becomes four 0xFF bytes and is read back as -1.
        putNumber(static_cast<std::uint32_t>(y), 4);
        return *this;
    }
    EventWriter& resize(std::uint16_t width, std::uint16_t height) {
        put(EventCode::Resize);
        // Sides up to maxWindowSide come back unchanged; 20001 would be read as 0.
        putNumber(width, 2);
        putNumber(height, 2);
        return *this;
    }
    // Whole units of advanceUnitMs first, then the rest in milliseconds.
    EventWriter& advance(std::uint32_t milliseconds) {
        // A unit count must fit one byte, so long waits are split: 10,250 ms becomes Advance 255,
        // Advance 1 and AdvanceFine 10.
        for (std::uint32_t units = milliseconds / advanceUnitMs; units > 0;) {
            const std::uint32_t now = units < 255 ? units : 255;
            put(EventCode::Advance);
            bytes_.push_back(static_cast<std::uint8_t>(now));
            units -= now;
        }
        // At most 39, so it fits a byte; a wait of 0 ms writes no event at all.
        if (const std::uint32_t rest = milliseconds % advanceUnitMs; rest != 0) {
            put(EventCode::AdvanceFine);
            bytes_.push_back(static_cast<std::uint8_t>(rest));
        }
        return *this;
    }
    // 1 to 256 single ticks.
    EventWriter& steps(unsigned ticks) {
        put(EventCode::Steps);
        // Stored less one so that 256 fits a byte; 0 would wrap to 255 and play 256 ticks.
        bytes_.push_back(static_cast<std::uint8_t>(ticks - 1));
        return *this;
    }
    EventWriter& loseKeyboard(std::uint8_t failedAcquires) {
        put(EventCode::LoseKeyboard);
        // Up to 16 is kept as given; the player reads 17 as 0.
        bytes_.push_back(failedAcquires);
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    static constexpr std::uint8_t levels(std::uint8_t level1, std::uint8_t level2) {
        // Levels 1 and 2 give 16 | 128 = 144, leaving the low four bits free for the check boxes
        // to be or-ed in. Each level must fit two bits, or the first spills into the second.
        return static_cast<std::uint8_t>(level1 << settings_flags::level1Shift |
                                         level2 << settings_flags::level2Shift);
    }

private:
    void put(EventCode code) { bytes_.push_back(static_cast<std::uint8_t>(code)); }
    void putBytes(std::initializer_list<std::uint8_t> values) {
        bytes_.insert(bytes_.end(), values.begin(), values.end());
    }
    void putNumber(std::uint32_t value, int size) {
        // Low byte first, as ByteReader::number() puts it together: 300 in two bytes is 0x2C,
        // 0x01.
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> bytes_;
};
