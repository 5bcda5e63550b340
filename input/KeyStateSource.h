// Where a keyboard backend takes its key states from.
#pragma once

#include "KeyListener.h"

#include <array>
#include <cstdint>

using KeyStates = std::array<std::uint8_t, 256>;

class KeyStateSource : public KeyListener {
public:
    // Fills one byte per scan code, 0x80 while the key is held; false when no state can be read
    // now. While not listening it reads nothing and reports every key released.
    virtual bool readKeyStates(KeyStates& states) = 0;
};
