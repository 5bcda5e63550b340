#include "ControlStateLines.h"

#include "KeyName.h"
#include "Side.h"

namespace {

// The computer flag wins over the mouse flag, and the mouse flag over the keys.
void appendSide(std::vector<std::string>& lines, const ConstSideState& side) {
    lines.push_back(std::string(side.playerName) + ":");
    if (side.AIEnabled) {
        lines.emplace_back("Управление ИИ");
    } else if (side.Mouse) {
        lines.emplace_back("Управление мышкой");
    } else {
        std::string name;
        KeyName(side.KeyUp, name);
        lines.push_back("Вверх>>" + name);
        KeyName(side.KeyDown, name);
        lines.push_back("Вниз>>" + name);
    }
}

} // namespace

std::vector<std::string> controlStateLines(const GameState& s) {
    std::vector<std::string> lines;
    for (Side side : bothSides)
        appendSide(lines, sideState(s, side));
    return lines;
}
