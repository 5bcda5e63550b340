#include "ControlStateLines.h"

#include "GameTexts.h"
#include "KeyName.h"
#include "Side.h"

namespace {

// The computer flag wins over the mouse flag, and the mouse flag over the keys.
void appendSide(std::vector<std::string>& lines, const ConstSideState& side) {
    lines.push_back(translatedText("GameTerms", side.playerName) + ":");
    if (side.AIEnabled) {
        lines.push_back(translatedText("ControlStateLines", "Управление ИИ"));
    } else if (side.Mouse) {
        lines.push_back(translatedText("ControlStateLines", "Управление мышкой"));
    } else {
        std::string name;
        KeyName(side.KeyUp, name, translatedText);
        lines.push_back(translatedText("ControlStateLines", "Вверх") + ">>" + name);
        KeyName(side.KeyDown, name, translatedText);
        lines.push_back(translatedText("ControlStateLines", "Вниз") + ">>" + name);
    }
}

} // namespace

std::vector<std::string> controlStateLines(const GameState& s) {
    std::vector<std::string> lines;
    for (Side side : bothSides)
        appendSide(lines, sideState(s, side));
    return lines;
}
