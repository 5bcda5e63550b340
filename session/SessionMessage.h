// The datagram two rollback sessions exchange, sent at every control tick: where the sender is,
// what it holds of the other's inputs, its own inputs not yet acknowledged and the hashes of its
// newest confirmed ticks. Every input is resent until acknowledged and every hash in the next
// datagrams too, so a lost datagram costs nothing. Decoding checks every field and refuses the
// whole datagram on any fault.
#pragma once

#include "SideInput.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SessionMessage {
    // The most inputs and hashes one datagram carries.
    static constexpr std::size_t maxInputs = 64;
    static constexpr std::size_t maxHashes = 16;
    // The pointer rows a datagram may name: far beyond any screen.
    static constexpr std::int32_t maxPointerRow = 1 << 16;

    // The control tick the sender runs next.
    std::uint32_t tick = 0;
    // How many ticks the sender is ahead of the last tick it heard the receiver run.
    std::int8_t advantage = 0;
    // The receiver's inputs the sender holds: every tick below this.
    std::uint32_t inputsReceived = 0;
    // 1 + the tick at which the sender found the two matches apart; 0 while they agree.
    std::uint32_t desyncMark = 0;
    // The sender's inputs from firstInputTick on, and its hashes from firstHashTick on.
    std::uint32_t firstInputTick = 0;
    std::vector<SideInput> inputs;
    std::uint32_t firstHashTick = 0;
    std::vector<std::uint64_t> hashes;

    bool operator==(const SessionMessage&) const = default;
};

std::vector<std::uint8_t> encodeMessage(const SessionMessage& message);
// The message, or nothing when the bytes are not exactly one well-formed message.
std::optional<SessionMessage> decodeMessage(std::span<const std::uint8_t> bytes);
