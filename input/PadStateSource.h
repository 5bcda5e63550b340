// Where the keyboard record takes gamepad states from, beside the keyboard's own.
#pragma once

#include "KeyListener.h"

#include <cstdint>
#include <span>

class PadStateSource : public KeyListener {
public:
    // Reads the pads now and sets 0x80 in `states` at the code of each pad input held (see
    // PadCodes.h); every other entry stays as it is. While not listening no pad is open and nothing
    // is marked.
    virtual void addPadStates(std::span<std::uint8_t, 256> states) = 0;
};
