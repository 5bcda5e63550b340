// Key map bits to key states, through the server's table of key codes.
#include "KeymapBits.h"

void keyStatesOfKeymap(const KeymapBits& keymap, const KeycodeScanCodes& scanCodes,
                       KeyStates& states) {
    states.fill(0);
    // Mostly no key is down: whole bytes of the map are passed over at once.
    for (std::uint32_t byte = 0; byte < keymap.size(); ++byte) {
        if (keymap[byte] == 0)
            continue;
        for (std::uint32_t bit = 0; bit < 8; ++bit)
            if ((keymap[byte] & (1U << bit)) != 0)
                if (const std::uint8_t scanCode = scanCodes[byte * 8 + bit]; scanCode != 0)
                    states[scanCode] = 0x80;
    }
}
