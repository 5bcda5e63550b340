// Evdev codes 1 to 88 are the PC's set-1 scan codes and equal DirectInput's codes. The keys that
// send an E0 prefix on a PC (arrows, right Ctrl and Alt, the keypad's Enter and /, the editing
// block, the Windows and Menu keys, ...) have evdev codes of their own; DirectInput numbers them
// 0x80 + their set-1 code, and this table maps them.
#include "ScanCodes.h"

#include <array>
#include <utility>

namespace {

constexpr std::uint32_t lastPlainCode = 88; // F12

constexpr std::array<std::pair<std::uint16_t, std::uint8_t>, 34> extendedKeys{{
    {89, 0x73},  // RO -> DIK_ABNT_C1
    {92, 0x79},  // HENKAN -> DIK_CONVERT
    {93, 0x70},  // KATAKANAHIRAGANA -> DIK_KANA
    {94, 0x7B},  // MUHENKAN -> DIK_NOCONVERT
    {96, 0x9C},  // KPENTER -> DIK_NUMPADENTER (156)
    {97, 0x9D},  // RIGHTCTRL -> DIK_RCONTROL (157)
    {98, 0xB5},  // KPSLASH -> DIK_DIVIDE (181)
    {99, 0xB7},  // SYSRQ -> DIK_SYSRQ (183)
    {100, 0xB8}, // RIGHTALT -> DIK_RMENU (184)
    {102, 0xC7}, // HOME -> DIK_HOME (199)
    {103, 0xC8}, // UP -> DIK_UP (200)
    {104, 0xC9}, // PAGEUP -> DIK_PRIOR (201)
    {105, 0xCB}, // LEFT -> DIK_LEFT (203)
    {106, 0xCD}, // RIGHT -> DIK_RIGHT (205)
    {107, 0xCF}, // END -> DIK_END (207)
    {108, 0xD0}, // DOWN -> DIK_DOWN (208)
    {109, 0xD1}, // PAGEDOWN -> DIK_NEXT (209)
    {110, 0xD2}, // INSERT -> DIK_INSERT (210)
    {111, 0xD3}, // DELETE -> DIK_DELETE (211)
    {113, 0xA0}, // MUTE -> DIK_MUTE
    {114, 0xAE}, // VOLUMEDOWN -> DIK_VOLUMEDOWN
    {115, 0xB0}, // VOLUMEUP -> DIK_VOLUMEUP
    {116, 0xDE}, // POWER -> DIK_POWER
    {117, 0x8D}, // KPEQUAL -> DIK_NUMPADEQUALS
    {119, 0xC5}, // PAUSE -> DIK_PAUSE (197)
    {121, 0xB3}, // KPCOMMA -> DIK_NUMPADCOMMA
    {124, 0x7D}, // YEN -> DIK_YEN
    {125, 0xDB}, // LEFTMETA -> DIK_LWIN (219)
    {126, 0xDC}, // RIGHTMETA -> DIK_RWIN (220)
    {127, 0xDD}, // COMPOSE -> DIK_APPS (221)
    {142, 0xDF}, // SLEEP -> DIK_SLEEP
    {143, 0xE3}, // WAKEUP -> DIK_WAKE
    {183, 0x64}, // F13 -> DIK_F13
    {184, 0x65}, // F14 -> DIK_F14
}};

} // namespace

std::optional<std::uint8_t> scanCodeOfEvdev(std::uint32_t evdevCode) {
    if (evdevCode >= 1 && evdevCode <= lastPlainCode)
        return static_cast<std::uint8_t>(evdevCode);
    for (const auto& [evdev, scanCode] : extendedKeys)
        if (evdev == evdevCode)
            return scanCode;
    return std::nullopt;
}

std::optional<std::uint8_t> scanCodeOfXkbKeycode(std::uint32_t keycode) {
    if (keycode < 8)
        return std::nullopt;
    return scanCodeOfEvdev(keycode - 8);
}
