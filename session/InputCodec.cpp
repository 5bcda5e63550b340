#include "InputCodec.h"

#include "GameTerms.h"

namespace {

constexpr std::uint8_t upBit = 0x10;
constexpr std::uint8_t downBit = 0x20;

} // namespace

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
        input.pointerRow < -maxPointerRow)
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
