// Where the keyboard record takes gamepad states from, beside the keyboard's own.
#pragma once

#include <cstdint>
#include <span>

class PadStateSource {
public:
    virtual ~PadStateSource() = default;
    // Reads the pads now and sets 0x80 in `states` at the code of each pad input held (see
    // PadCodes.h); every other entry stays as it is.
    virtual void addPadStates(std::span<std::uint8_t, 256> states) = 0;
};
