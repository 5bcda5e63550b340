// Layouts, little-endian, each after a kind byte and the four bytes "MYCB":
//   greeting: protocol (2), role (1), name length in bytes (1) and its bytes, and from the host
//             the match: seed (8), width (4), height (4), paddle speed (1), speed mode (1);
//   refusal: protocol (2); goodbye and question: nothing more;
//   game on offer: protocol (2), port (2), name length (1) and its bytes.
#include "PeerMessages.h"

#include "CanonicalBytes.h"
#include "GameTerms.h"
#include "StrictReader.h"

#include <algorithm>

namespace {

enum Kind : std::uint8_t {
    HelloKind = 0x10,
    RefusalKind,
    GoodbyeKind,
    QuestionKind,
    OfferKind,
    RejectionKind,
};
constexpr std::uint8_t magic[] = {'M', 'Y', 'C', 'B'};
// UTF-8 takes at most four bytes a character.
constexpr std::size_t maxNameBytes = maxNameCharacters * 4;

CanonicalBytes started(Kind kind) {
    CanonicalBytes out;
    out.add(static_cast<std::uint8_t>(kind));
    for (std::uint8_t byte : magic)
        out.add(byte);
    return out;
}

bool readStart(StrictReader& in, Kind kind) {
    std::uint8_t read = 0;
    if (!in.read(read) || read != kind)
        return false;
    for (std::uint8_t expected : magic)
        if (!in.read(read) || read != expected)
            return false;
    return true;
}

void addName(CanonicalBytes& out, const std::string& name) {
    out.add(static_cast<std::uint8_t>(name.size()));
    for (char c : name)
        out.add(static_cast<std::uint8_t>(c));
}

bool readName(StrictReader& in, std::string& name) {
    std::uint8_t length = 0;
    std::span<const std::uint8_t> bytes;
    if (!in.read(length) || length > maxNameBytes || !in.take(length, bytes))
        return false;
    name.assign(bytes.begin(), bytes.end());
    return isPlainName(name);
}

// The next character's code point from valid UTF-8 (shortest form, no surrogates), or -1.
std::int32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    if (length == 0 || text.size() - at < static_cast<std::size_t>(length))
        return -1;
    std::int32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    constexpr std::int32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    at += static_cast<std::size_t>(length);
    return code;
}

bool isControl(std::int32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) ||
           // The line and paragraph separators, which break a line as a newline does.
           code == 0x2028 || code == 0x2029 ||
           // Marks and overrides that change the direction of the text around them.
           code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

bool isPlainName(std::string_view name) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const std::int32_t code = nextCodePoint(name, at);
        if (code < 0 || isControl(code) || characters == maxNameCharacters)
            return false;
    }
    return true;
}

std::vector<std::uint8_t> encodeHello(const Hello& hello) {
    CanonicalBytes out = started(HelloKind);
    out.add(hello.protocol);
    out.add(static_cast<std::uint8_t>(hello.role));
    out.add(hello.nonce);
    addName(out, hello.name);
    if (hello.role == PeerRole::Host) {
        out.add(hello.match.seed);
        out.add(hello.match.width);
        out.add(hello.match.height);
        out.add(hello.match.paddleSpeed);
        out.add(hello.match.ballSpeedMode);
    }
    return out.bytes();
}

std::optional<std::uint16_t> helloProtocol(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    std::uint16_t protocol = 0;
    if (!readStart(in, HelloKind) || !in.read(protocol))
        return std::nullopt;
    return protocol;
}

std::optional<Hello> decodeHello(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    Hello hello;
    std::uint8_t role = 0;
    if (!readStart(in, HelloKind) || !in.read(hello.protocol) ||
        hello.protocol != protocolVersion || !in.read(role) ||
        role > static_cast<std::uint8_t>(PeerRole::Guest) || !in.read(hello.nonce) ||
        !readName(in, hello.name))
        return std::nullopt;
    hello.role = static_cast<PeerRole>(role);
    if (hello.role == PeerRole::Host) {
        std::uint32_t width = 0, height = 0;
        MatchConfig& match = hello.match;
        if (!in.read(match.seed) || !in.read(width) || !in.read(height) ||
            !in.read(match.paddleSpeed) || !in.read(match.ballSpeedMode))
            return std::nullopt;
        match.width = static_cast<std::int32_t>(width);
        match.height = static_cast<std::int32_t>(height);
        if (match.width < 1 || match.width > maxFieldSide || match.height < 1 ||
            match.height > maxFieldSide || match.paddleSpeed < 1 ||
            match.ballSpeedMode > SteadySpeed)
            return std::nullopt;
    }
    if (!in.atEnd())
        return std::nullopt;
    return hello;
}

std::vector<std::uint8_t> encodeRefusal() {
    CanonicalBytes out = started(RefusalKind);
    out.add(protocolVersion);
    return out.bytes();
}

std::optional<std::uint16_t> decodeRefusal(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    std::uint16_t protocol = 0;
    if (!readStart(in, RefusalKind) || !in.read(protocol) || !in.atEnd())
        return std::nullopt;
    return protocol;
}

std::vector<std::uint8_t> encodeRejection(Rejection why) {
    CanonicalBytes out = started(RejectionKind);
    out.add(static_cast<std::uint8_t>(why));
    return out.bytes();
}

std::optional<Rejection> decodeRejection(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    std::uint8_t why = 0;
    if (!readStart(in, RejectionKind) || !in.read(why) || !in.atEnd() ||
        (why != static_cast<std::uint8_t>(Rejection::Busy) &&
         why != static_cast<std::uint8_t>(Rejection::Greeting)))
        return std::nullopt;
    return static_cast<Rejection>(why);
}

std::vector<std::uint8_t> encodeGoodbye() {
    return started(GoodbyeKind).bytes();
}

bool isGoodbye(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    return readStart(in, GoodbyeKind) && in.atEnd();
}

std::vector<std::uint8_t> encodeGameQuestion() {
    return started(QuestionKind).bytes();
}

bool isGameQuestion(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    return readStart(in, QuestionKind) && in.atEnd();
}

std::vector<std::uint8_t> encodeGameOnOffer(const GameOnOffer& offer) {
    CanonicalBytes out = started(OfferKind);
    out.add(offer.protocol);
    out.add(offer.port);
    addName(out, offer.name);
    return out.bytes();
}

std::optional<GameOnOffer> decodeGameOnOffer(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    GameOnOffer offer;
    if (!readStart(in, OfferKind) || !in.read(offer.protocol) || !in.read(offer.port) ||
        offer.port == 0 || !readName(in, offer.name) || !in.atEnd())
        return std::nullopt;
    return offer;
}
