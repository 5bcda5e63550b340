// The scan codes at which gamepads appear in the keyboard record: 240 to 255, where DirectInput
// defines no key, eight inputs for each of two pads.
#pragma once

#include <cstdint>

// A pad's inputs in the order of their codes. Up and Down are the d-pad's or the left stick's;
// South to North are the face buttons by SDL's names A, B, X and Y.
enum class PadInput : std::uint8_t { Up, Down, South, East, West, North, Start, Back };

constexpr int padCount = 2;
constexpr int padInputCount = 8;
constexpr std::uint8_t firstPadCode = 240;
static_assert(firstPadCode + padCount * padInputCount == 256);

// The code of `input` on pad `pad`, 0 for the first pad and 1 for the second.
constexpr std::uint8_t padCode(int pad, PadInput input) {
    return static_cast<std::uint8_t>(firstPadCode + pad * padInputCount + static_cast<int>(input));
}
