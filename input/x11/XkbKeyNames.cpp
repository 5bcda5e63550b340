// Names of xkeyboard-config's evdev key codes, real and aliases, with their evdev codes: the keys
// the keyboard record has. A server that numbers its keys otherwise still names them alike.
#include "XkbKeyNames.h"

#include "PadCodes.h"
#include "ScanCodes.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::uint16_t>, 140> evdevCodesByName{{
    // The main block, the function keys and the keypad: evdev codes 1 to 88.
    {"ESC", 1},
    {"AE01", 2},
    {"AE02", 3},
    {"AE03", 4},
    {"AE04", 5},
    {"AE05", 6},
    {"AE06", 7},
    {"AE07", 8},
    {"AE08", 9},
    {"AE09", 10},
    {"AE10", 11},
    {"AE11", 12},
    {"AE12", 13},
    {"BKSP", 14},
    {"TAB", 15},
    {"AD01", 16},
    {"AD02", 17},
    {"AD03", 18},
    {"AD04", 19},
    {"AD05", 20},
    {"AD06", 21},
    {"AD07", 22},
    {"AD08", 23},
    {"AD09", 24},
    {"AD10", 25},
    {"AD11", 26},
    {"AD12", 27},
    {"RTRN", 28},
    {"LCTL", 29},
    {"AC01", 30},
    {"AC02", 31},
    {"AC03", 32},
    {"AC04", 33},
    {"AC05", 34},
    {"AC06", 35},
    {"AC07", 36},
    {"AC08", 37},
    {"AC09", 38},
    {"AC10", 39},
    {"AC11", 40},
    {"TLDE", 41},
    {"HZTG", 41},
    {"LFSH", 42},
    {"BKSL", 43},
    {"AC12", 43},
    {"AB01", 44},
    {"AB02", 45},
    {"AB03", 46},
    {"AB04", 47},
    {"AB05", 48},
    {"AB06", 49},
    {"AB07", 50},
    {"AB08", 51},
    {"AB09", 52},
    {"AB10", 53},
    {"RTSH", 54},
    {"KPMU", 55},
    {"LALT", 56},
    {"SPCE", 57},
    {"CAPS", 58},
    {"FK01", 59},
    {"FK02", 60},
    {"FK03", 61},
    {"FK04", 62},
    {"FK05", 63},
    {"FK06", 64},
    {"FK07", 65},
    {"FK08", 66},
    {"FK09", 67},
    {"FK10", 68},
    {"NMLK", 69},
    {"SCLK", 70},
    {"KP7", 71},
    {"KP8", 72},
    {"KP9", 73},
    {"KPSU", 74},
    {"KP4", 75},
    {"KP5", 76},
    {"KP6", 77},
    {"KPAD", 78},
    {"KP1", 79},
    {"KP2", 80},
    {"KP3", 81},
    {"KP0", 82},
    {"KPDL", 83},
    {"LVL3", 84},
    {"LSGT", 86},
    {"FK11", 87},
    {"FK12", 88},
    // Keys with evdev codes of their own: those a PC sends with the E0 prefix, and others.
    {"AB11", 89},
    {"HENK", 92},
    {"HKTG", 93},
    {"MUHE", 94},
    {"KPEN", 96},
    {"RCTL", 97},
    {"KPDV", 98},
    {"PRSC", 99},
    {"RALT", 100},
    {"ALGR", 100},
    {"HOME", 102},
    {"UP", 103},
    {"PGUP", 104},
    {"LEFT", 105},
    {"RGHT", 106},
    {"END", 107},
    {"DOWN", 108},
    {"PGDN", 109},
    {"INS", 110},
    {"DELE", 111},
    {"MUTE", 113},
    {"I121", 113},
    {"VOL-", 114},
    {"I122", 114},
    {"VOL+", 115},
    {"I123", 115},
    {"POWR", 116},
    {"I124", 116},
    {"KPEQ", 117},
    {"I125", 117},
    {"PAUS", 119},
    {"I127", 119},
    {"I129", 121},
    {"KPPT", 121},
    {"AE13", 124},
    {"I132", 124},
    {"LWIN", 125},
    {"I133", 125},
    {"LMTA", 125},
    {"RWIN", 126},
    {"I134", 126},
    {"RMTA", 126},
    {"COMP", 127},
    {"I135", 127},
    {"MENU", 127},
    {"I150", 142},
    {"I151", 143},
    {"FK13", 183},
    {"I191", 183},
    {"FK14", 184},
    {"I192", 184},
}};

std::string_view textOf(const XkbKeyName& name) {
    return {name.data(),
            static_cast<std::size_t>(std::find(name.begin(), name.end(), '\0') - name.begin())};
}

std::optional<std::uint8_t> scanCodeOfName(std::string_view name) {
    if (const auto evdevCode = evdevCodeOfXkbKeyName(name))
        return scanCodeOfEvdev(*evdevCode);
    return std::nullopt;
}

// By the key's own name, or else by the first of its aliases that is known.
std::optional<std::uint8_t> scanCodeOfNamedKey(const XkbKeyName& name,
                                               std::span<const XkbKeyAlias> aliases) {
    if (textOf(name).empty())
        return std::nullopt;
    if (const auto scanCode = scanCodeOfName(textOf(name)))
        return scanCode;
    for (const XkbKeyAlias& alias : aliases)
        if (alias.real == name)
            if (const auto scanCode = scanCodeOfName(textOf(alias.alias)))
                return scanCode;
    return std::nullopt;
}

// The codes from 240 on are the gamepads': no key gets one.
std::uint8_t keyOnly(std::optional<std::uint8_t> scanCode) {
    return scanCode && *scanCode < firstPadCode ? *scanCode : 0;
}

} // namespace

std::optional<std::uint32_t> evdevCodeOfXkbKeyName(std::string_view name) {
    for (const auto& [known, evdevCode] : evdevCodesByName)
        if (known == name)
            return evdevCode;
    return std::nullopt;
}

KeycodeScanCodes keycodeScanCodesOfXkbNames(const std::array<XkbKeyName, 256>& names,
                                            std::span<const XkbKeyAlias> aliases) {
    KeycodeScanCodes table{};
    std::array<bool, 256> named{};
    for (std::size_t keycode = 0; keycode < table.size(); ++keycode) {
        table[keycode] = keyOnly(scanCodeOfNamedKey(names[keycode], aliases));
        if (table[keycode] != 0)
            named[table[keycode]] = true;
    }
    for (std::size_t keycode = 0; keycode < table.size(); ++keycode) {
        if (table[keycode] != 0)
            continue;
        const std::uint8_t byNumber =
            keyOnly(scanCodeOfXkbKeycode(static_cast<std::uint32_t>(keycode)));
        if (!named[byNumber])
            table[keycode] = byNumber;
    }
    return table;
}

KeycodeScanCodes evdevKeycodeScanCodes() {
    return keycodeScanCodesOfXkbNames({}, {});
}
