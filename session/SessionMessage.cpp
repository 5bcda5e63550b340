// Layout, little-endian: kind (1), tick (4), advantage (1, signed), inputsReceived (4),
// desyncMark (4), firstInputTick (4), run count (1), runs, hashMark (4), hash (8, only when
// hashMark is not 0). A run: how many ticks (1, at least 1) and the input they share (6):
//   control (bits 0-1), computer level (bits 2-3), up held (bit 4), down held (bit 5);
//   pointer count; pointer row (2, signed);
//   command (bits 0-2), ball speed mode (bits 3-4); paddle speed.
// Two runs in a row never share an input.
#include "SessionMessage.h"

#include "CanonicalBytes.h"
#include "GameTerms.h"
#include "StrictReader.h"

namespace {

constexpr std::uint8_t inputsKind = 1;
constexpr std::uint8_t upBit = 0x10;
constexpr std::uint8_t downBit = 0x20;

void addInput(CanonicalBytes& out, const SideInput& input) {
    out.add(static_cast<std::uint8_t>(static_cast<std::uint8_t>(input.control) |
                                      input.computerLevel << 2 | (input.upHeld ? upBit : 0) |
                                      (input.downHeld ? downBit : 0)));
    out.add(input.pointerMoves);
    out.add(static_cast<std::uint16_t>(input.pointerRow));
    out.add(static_cast<std::uint8_t>(static_cast<std::uint8_t>(input.command) | input.ballSpeedMode
                                                                                     << 3));
    out.add(input.paddleSpeed);
}

bool readInput(StrictReader& in, SideInput& input) {
    std::uint8_t sideByte = 0, commandByte = 0;
    std::uint16_t row = 0;
    if (!in.read(sideByte) || !in.read(input.pointerMoves) || !in.read(row) ||
        !in.read(commandByte) || !in.read(input.paddleSpeed))
        return false;
    const std::uint8_t control = sideByte & 3;
    const std::uint8_t level = (sideByte >> 2) & 3;
    const std::uint8_t command = commandByte & 7;
    input.pointerRow = static_cast<std::int16_t>(row);
    if ((sideByte & 0xC0) != 0 || control > static_cast<std::uint8_t>(SideControl::Computer) ||
        level > HardLevel || (commandByte & 0xE0) != 0 ||
        command > static_cast<std::uint8_t>(MatchCommand::Settings) ||
        input.pointerRow < -SessionMessage::maxPointerRow)
        return false;
    input.control = static_cast<SideControl>(control);
    input.computerLevel = level;
    input.upHeld = (sideByte & upBit) != 0;
    input.downHeld = (sideByte & downBit) != 0;
    input.command = static_cast<MatchCommand>(command);
    input.ballSpeedMode = commandByte >> 3;
    // The settings travel with their command only, and only as the settings dialog allows them.
    if (input.command == MatchCommand::Settings)
        return input.paddleSpeed >= 1;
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
    std::vector<std::pair<std::uint8_t, const SideInput*>> runs;
    for (const SideInput& input : message.inputs) {
        if (!runs.empty() && *runs.back().second == input)
            ++runs.back().first;
        else
            runs.push_back({1, &input});
    }
    out.add(static_cast<std::uint8_t>(runs.size()));
    for (const auto& [count, input] : runs) {
        out.add(count);
        addInput(out, *input);
    }
    out.add(message.hashMark);
    if (message.hashMark != 0)
        out.add(message.hash);
    return out.bytes();
}

std::optional<SessionMessage> decodeMessage(std::span<const std::uint8_t> bytes) {
    StrictReader in(bytes);
    SessionMessage message;
    std::uint8_t kind = 0, advantage = 0, runs = 0;
    if (!in.read(kind) || kind != inputsKind || !in.read(message.tick) || !in.read(advantage) ||
        !in.read(message.inputsReceived) || !in.read(message.desyncMark) ||
        !in.read(message.firstInputTick) || !in.read(runs) || runs > SessionMessage::maxInputs)
        return std::nullopt;
    message.advantage = static_cast<std::int8_t>(advantage);
    for (std::uint8_t run = 0; run < runs; ++run) {
        std::uint8_t count = 0;
        SideInput input;
        if (!in.read(count) || count == 0 ||
            message.inputs.size() + count > SessionMessage::maxInputs || !readInput(in, input) ||
            (!message.inputs.empty() && message.inputs.back() == input))
            return std::nullopt;
        message.inputs.insert(message.inputs.end(), count, input);
    }
    if (!in.read(message.hashMark) || (message.hashMark != 0 && !in.read(message.hash)) ||
        !in.atEnd())
        return std::nullopt;
    return message;
}
