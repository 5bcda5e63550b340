// Layout, little-endian: kind (1), tick, advantage (1, signed), inputsReceived, desyncMark,
// firstInputTick, input count (1), inputs (11 bytes each), firstHashTick, hash count (1), hashes
// (8 bytes each). Ticks are 4 bytes.
#include "SessionMessage.h"

#include "CanonicalBytes.h"
#include "GameTerms.h"
#include "StrictReader.h"

namespace {

constexpr std::uint8_t inputsKind = 1;
constexpr std::uint8_t upBit = 1;
constexpr std::uint8_t downBit = 2;

void addInput(CanonicalBytes& out, const SideInput& input) {
    out.add(static_cast<std::uint8_t>(input.control));
    out.add(input.computerLevel);
    out.add(static_cast<std::uint8_t>((input.upHeld ? upBit : 0) | (input.downHeld ? downBit : 0)));
    out.add(input.pointerMoves);
    out.add(input.pointerRow);
    out.add(static_cast<std::uint8_t>(input.command));
    out.add(input.paddleSpeed);
    out.add(input.ballSpeedMode);
}

bool readInput(StrictReader& in, SideInput& input) {
    std::uint8_t control = 0, level = 0, keys = 0, command = 0;
    std::uint32_t row = 0;
    if (!in.read(control) || !in.read(level) || !in.read(keys) || !in.read(input.pointerMoves) ||
        !in.read(row) || !in.read(command) || !in.read(input.paddleSpeed) ||
        !in.read(input.ballSpeedMode))
        return false;
    input.pointerRow = static_cast<std::int32_t>(row);
    if (control > static_cast<std::uint8_t>(SideControl::Computer) || level > HardLevel ||
        (keys & ~(upBit | downBit)) != 0 ||
        command > static_cast<std::uint8_t>(MatchCommand::Settings) ||
        input.pointerRow < -SessionMessage::maxPointerRow ||
        input.pointerRow > SessionMessage::maxPointerRow)
        return false;
    input.control = static_cast<SideControl>(control);
    input.computerLevel = level;
    input.upHeld = (keys & upBit) != 0;
    input.downHeld = (keys & downBit) != 0;
    input.command = static_cast<MatchCommand>(command);
    // The settings travel with their command only, and only as the settings dialog allows them.
    if (input.command == MatchCommand::Settings)
        return input.paddleSpeed >= 1 && input.ballSpeedMode <= SteadySpeed;
    return input.paddleSpeed == 0 && input.ballSpeedMode == 0;
}

} // namespace

std::vector<std::uint8_t> encodeMessage(const SessionMessage& message) {
    CanonicalBytes out;
    out.add(inputsKind);
    out.add(message.tick);
    out.add(static_cast<std::uint8_t>(message.advantage));
    out.add(message.inputsReceived);
    out.add(message.desyncMark);
    out.add(message.firstInputTick);
    out.add(static_cast<std::uint8_t>(message.inputs.size()));
    for (const SideInput& input : message.inputs)
        addInput(out, input);
    out.add(message.firstHashTick);
    out.add(static_cast<std::uint8_t>(message.hashes.size()));
    for (std::uint64_t hash : message.hashes)
        out.add(hash);
    return out.bytes();
}

std::optional<SessionMessage> decodeMessage(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    SessionMessage message;
    std::uint8_t kind = 0, advantage = 0, inputCount = 0, hashCount = 0;
    if (!in.read(kind) || kind != inputsKind || !in.read(message.tick) || !in.read(advantage) ||
        !in.read(message.inputsReceived) || !in.read(message.desyncMark) ||
        !in.read(message.firstInputTick) || !in.read(inputCount) ||
        inputCount > SessionMessage::maxInputs)
        return std::nullopt;
    message.advantage = static_cast<std::int8_t>(advantage);
    message.inputs.resize(inputCount);
    for (SideInput& input : message.inputs)
        if (!readInput(in, input))
            return std::nullopt;
    if (!in.read(message.firstHashTick) || !in.read(hashCount) ||
        hashCount > SessionMessage::maxHashes)
        return std::nullopt;
    message.hashes.resize(hashCount);
    for (std::uint64_t& hash : message.hashes)
        if (!in.read(hash))
            return std::nullopt;
    if (!in.atEnd())
        return std::nullopt;
    return message;
}
