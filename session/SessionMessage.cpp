// Layout, little-endian: kind (1), tick (4), advantage (1, signed), inputsReceived (4),
// desyncMark (4), firstInputTick (4), run count (1), runs, hashMark (4), hash (8, only when
// hashMark is not 0). A run: how many ticks (1, at least 1) and the input they share (6, as
// InputCodec.h lays it out). Two runs in a row never share an input.
#include "SessionMessage.h"

#include "InputCodec.h"

namespace {

constexpr std::uint8_t inputsKind = 1;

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
