#include "Ipv4Address.h"

#include <arpa/inet.h>

std::optional<std::uint32_t> parseIpv4(const QString& text) {
    const QByteArray address = text.simplified().toLatin1();
    // inet_pton would stop at a zero byte and take what comes before it.
    if (address.contains('\0'))
        return std::nullopt;
    in_addr parsed{};
    if (inet_pton(AF_INET, address.constData(), &parsed) != 1)
        return std::nullopt;
    return ntohl(parsed.s_addr);
}

QString ipv4Text(std::uint32_t address) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}
