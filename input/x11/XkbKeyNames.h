// X key codes to scan codes by the servers' XKB key names, which say which key a code stands for
// whatever numbering the server's key codes follow (evdev's, or the older xfree86 one).
#pragma once

#include "KeycodeScanCodes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A key name as XKB sends it: up to four characters, the rest filled with zeros ("UP\0\0").
using XkbKeyName = std::array<char, 4>;

struct XkbKeyAlias {
    XkbKeyName real;
    XkbKeyName alias;
};

// The evdev code of the key of this name in xkeyboard-config's evdev key codes, for the names of
// the keys the keyboard record has; nothing for any other name.
std::optional<std::uint32_t> evdevCodeOfXkbKeyName(std::string_view name);

// The table from the name of each key code (`names`, indexed by key code; zeros for none) and the
// server's other names of keys (`aliases`). A key code whose name is known neither itself nor by
// an alias is read as in the evdev numbering, unless a named key has that scan code: on a server
// that numbers otherwise, such a code is another key. No key gets a gamepad's code.
KeycodeScanCodes keycodeScanCodesOfXkbNames(const std::array<XkbKeyName, 256>& names,
                                            std::span<const XkbKeyAlias> aliases);

// The table of a server that names no keys: key code less 8, as the evdev driver numbers them.
KeycodeScanCodes evdevKeycodeScanCodes();
