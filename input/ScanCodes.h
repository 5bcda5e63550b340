// Translation of Linux key codes (evdev, as X11 and Wayland report them less 8) to DirectInput scan
// codes, the codes that index the keyboard record.
#pragma once

#include <cstdint>
#include <optional>

// The scan code of an evdev key code, or nothing for a key the keyboard record has no entry for.
std::optional<std::uint8_t> scanCodeOfEvdev(std::uint32_t evdevCode);

// X11 and Wayland key codes are the evdev codes plus 8.
std::optional<std::uint8_t> scanCodeOfXkbKeycode(std::uint32_t keycode);
