// The virtual gamepad's commands and the names of its inputs in them.
#include "PadCommands.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, PadInput>, padInputCount> inputNames{{
    {"up", PadInput::Up},
    {"down", PadInput::Down},
    {"a", PadInput::South},
    {"b", PadInput::East},
    {"x", PadInput::West},
    {"y", PadInput::North},
    {"start", PadInput::Start},
    {"back", PadInput::Back},
}};

std::optional<PadInput> inputNamed(const QByteArray& name) {
    for (const auto& [inputName, input] : inputNames)
        if (name == inputName)
            return input;
    return std::nullopt;
}

} // namespace

QByteArray PadCommands::answer(const QList<QByteArray>& words) {
    if (words.size() == 2 && words[1] == "plug") {
        if (pad_)
            pad_->plugIn();
        else
            pad_ = std::make_unique<VirtualPad>();
        return pad_->plugged() ? "pad plugged 1" : "pad plugged 0";
    }
    if (words.size() == 2 && words[1] == "unplug") {
        if (!pad_)
            return "error no pad";
        pad_->unplug();
        return "pad unplugged";
    }
    if (words.size() == 4 && words[1] == "press")
        return press(words[2], words[3]);
    if (words.size() == 3 && words[1] == "release")
        return release(words[2]);
    return "error unknown pad command";
}

QByteArray PadCommands::press(const QByteArray& inputName, const QByteArray& milliseconds) {
    bool valid = false;
    const int length = milliseconds.toInt(&valid);
    const auto input = inputNamed(inputName);
    if (!pad_ || !input || !valid || length <= 0)
        return "error no pad, unknown input or bad length";
    pad_->press(*input, std::chrono::milliseconds(length));
    return "pad pressed " + milliseconds;
}

QByteArray PadCommands::release(const QByteArray& inputName) {
    const auto input = inputNamed(inputName);
    if (!pad_ || !input)
        return "error no pad or unknown input";
    pad_->release(*input);
    return "pad released";
}
