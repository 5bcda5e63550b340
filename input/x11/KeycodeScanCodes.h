// The scan code of each X key code: the table a keyboard source turns its key map with.
#pragma once

#include <array>
#include <cstdint>

// Indexed by X key code; 0 where the key has no entry in the keyboard record.
using KeycodeScanCodes = std::array<std::uint8_t, 256>;
