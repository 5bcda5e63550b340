// The encoding of a fuzzer input: events one after another, each a code byte (taken modulo
// EventCode::Count) followed by its operands.
#pragma once

#include <cstdint>

enum class EventCode : std::uint8_t {
    New,
    Pause,
    End,
    // Paddle speed - 1 (modulo 255), ball speed mode (modulo 3), settingsFlags; then End, as the
    // settings dialog runs it on closing.
    Settings,
    // A count (modulo 5), then that many scan codes for Key1Up, Key1Down, Key2Up, Key2Down in that
    // order, as the key binding window takes them; then End.
    Rebind,
    Hold,         // scan code
    Release,      // scan code
    Tap,          // scan code: held for the next state read only
    MouseMove,    // client row: 4 bytes, two's complement
    Resize,       // outer width, outer height: 2 bytes each, modulo maxWindowSide + 1
    Advance,      // 40 ms units: 1 byte
    AdvanceFine,  // milliseconds: 1 byte
    Steps,        // single ticks - 1: 1 byte
    LoseKeyboard, // the next state read fails; then this many Acquire calls (modulo 17) too
    Count
};

constexpr std::int32_t maxWindowSide = 20000;
constexpr std::uint32_t advanceUnitMs = 40;

// The Settings event's flags byte: four check boxes, then the two levels (each modulo 3).
namespace settings_flags {
constexpr std::uint8_t ai1 = 1;
constexpr std::uint8_t ai2 = 2;
constexpr std::uint8_t mouse1 = 4;
constexpr std::uint8_t mouse2 = 8;
constexpr int level1Shift = 4;
constexpr int level2Shift = 6;
} // namespace settings_flags
