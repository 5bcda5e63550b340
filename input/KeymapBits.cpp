/*
 * Turns a bitmap of held keycodes into states by scan code, skipping keycodes that have none.
 */
#include "KeymapBits.h"

#include "ScanCodes.h"

void keyStatesOfKeymap(const KeymapBits& keymap, KeyStates& states) {
    states.fill(0);
    for (std::uint32_t keycode = 0; keycode < 256; ++keycode) {
        // Keycode 38 is bit 6 of byte 4.
        if ((keymap[keycode / 8] & (1U << (keycode % 8))) == 0)
            continue;
        if (const auto scanCode = scanCodeOfXkbKeycode(keycode))
            states[*scanCode] = 0x80;
    }
}
