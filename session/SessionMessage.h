// The datagram two rollback sessions exchange, sent at every control tick: where the sender is,
// what it holds of the other's inputs, its own inputs not yet acknowledged, and the chained hash of
// its newest confirmed tick, which stands for every confirmed tick up to it. Every input is resent
// until acknowledged and the newest hash goes in every datagram, so a lost datagram costs nothing.
// Inputs travel in runs of equal ones, six bytes an input. Decoding checks every field and refuses
// the whole datagram on any fault.
#pragma once

#include "InputCodec.h"
#include "SideInput.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SessionMessage {
    // The most inputs one datagram carries.
    static constexpr std::size_t maxInputs = 64;
    // The pointer rows a datagram may name.
    static constexpr std::int32_t maxPointerRow = ::maxPointerRow;

    // The control tick the sender runs next.
    std::uint32_t tick = 0;
    // How many ticks the sender is ahead of the last tick it heard the receiver run.
    std::int8_t advantage = 0;
    // The receiver's inputs the sender holds: every tick below this.
    std::uint32_t inputsReceived = 0;
    // 1 + the tick at which the sender found the two matches apart; 0 while they agree.
    std::uint32_t desyncMark = 0;
    // The sender's inputs from firstInputTick on.
    std::uint32_t firstInputTick = 0;
    std::vector<SideInput> inputs;
    // 1 + the sender's newest confirmed tick, and that tick's chained hash; 0 before the first.
    std::uint32_t hashMark = 0;
    std::uint64_t hash = 0;

    bool operator==(const SessionMessage&) const = default;
};

std::vector<std::uint8_t> encodeMessage(const SessionMessage& message);
// The message, or nothing when the bytes are not exactly one well-formed message in its shortest
// form (runs of equal inputs joined).
std::optional<SessionMessage> decodeMessage(std::span<const std::uint8_t> bytes);
