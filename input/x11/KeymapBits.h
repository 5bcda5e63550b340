// The X key map: one bit per key code, 256 bits, as the server reports which keys are down.
#pragma once

#include "KeyStateSource.h"
#include "KeycodeScanCodes.h"

#include <array>
#include <cstdint>

using KeymapBits = std::array<std::uint8_t, 32>;

// The states by scan code of the keys the map shows held (0x80), the rest 0; `scanCodes` tells
// which key each key code is.
void keyStatesOfKeymap(const KeymapBits& keymap, const KeycodeScanCodes& scanCodes,
                       KeyStates& states);
