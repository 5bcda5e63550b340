// The messages of a network game besides the session's datagrams: the greeting each side opens a
// connection with (the host's carries the match both will play and a number the guest's must
// return), the refusal of a peer that speaks another protocol, the host's rejection of a guest it
// will not take, goodbye, and the question and answer that find games on the local network.
// Every decoder takes untrusted bytes and refuses anything but exactly one well-formed message.
#pragma once

#include "Match.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Raised whenever two versions of the game could not play together.
constexpr std::uint16_t protocolVersion = 3;
// A player's name: plain text of at most this many characters.
constexpr std::size_t maxNameCharacters = 32;
// The field sizes a match may have: far beyond any screen.
constexpr std::int32_t maxFieldSide = 1 << 14;

enum class PeerRole : std::uint8_t { Host, Guest };

struct Hello {
    std::uint16_t protocol = protocolVersion;
    PeerRole role = PeerRole::Guest;
    // The host's: drawn afresh for each connection; the guest's: the host's, returned, so that a
    // greeting captured from another connection is no greeting here.
    std::uint64_t nonce = 0;
    // Empty unless the player gave one.
    std::string name;
    // The host's only: the match both machines play.
    MatchConfig match;

    bool operator==(const Hello&) const = default;
};

// A host's answer to a question on the local network.
struct GameOnOffer {
    std::uint16_t protocol = protocolVersion;
    std::uint16_t port = 0;
    std::string name;

    bool operator==(const GameOnOffer&) const = default;
};

// Whether `name` is a name a player may show: valid UTF-8, at most maxNameCharacters characters,
// no control, line-breaking or direction-changing characters.
bool isPlainName(std::string_view name);

std::vector<std::uint8_t> encodeHello(const Hello& hello);
// The protocol a greeting speaks, read before anything else of it: nothing when it is no greeting.
std::optional<std::uint16_t> helloProtocol(std::span<const std::uint8_t> bytes);
std::optional<Hello> decodeHello(std::span<const std::uint8_t> bytes);

// Sent instead of a greeting to a peer of another protocol; carries the refusing side's.
std::vector<std::uint8_t> encodeRefusal();
std::optional<std::uint16_t> decodeRefusal(std::span<const std::uint8_t> bytes);

// Why a host sends a guest away: it has its other player already, or the guest's greeting did
// not check out.
enum class Rejection : std::uint8_t { Busy = 1, Greeting = 2 };
std::vector<std::uint8_t> encodeRejection(Rejection why);
std::optional<Rejection> decodeRejection(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> encodeGoodbye();
bool isGoodbye(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> encodeGameQuestion();
bool isGameQuestion(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> encodeGameOnOffer(const GameOnOffer& offer);
std::optional<GameOnOffer> decodeGameOnOffer(std::span<const std::uint8_t> bytes);
