// IPv4 addresses as the player types them and the game shows them: dotted decimal text to a number
// in host byte order and back, with the C library's own parser.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Four decimal numbers of 0..255 with dots between them, white space around allowed; any other
// text (a name, a shortened or octal form, IPv6) is none.
std::optional<std::uint32_t> parseIpv4(const QString& text);
QString ipv4Text(std::uint32_t address);
