#include "ControlStateLines.h"

#include "GameTexts.h"
#include "KeyName.h"
#include "Side.h"
#include "TextArguments.h"

namespace {

// A key's line: what the key does, then its name, in the form `form` gives.
std::string keyLine(const char* form, std::uint8_t code) {
    std::string name;
    KeyName(code, name, translatedText);
    return withArguments(translatedText("ControlStateLines", form), {name});
}

// The computer flag wins over the mouse flag, and the mouse flag over the keys.
void appendSide(std::vector<std::string>& lines, const ConstSideState& side) {
    lines.push_back(translatedText("GameTerms", side.playerName) + ":");
    if (side.AIEnabled) {
        lines.push_back(translatedText("ControlStateLines", "Управление ИИ"));
    } else if (side.Mouse) {
        lines.push_back(translatedText("ControlStateLines", "Управление мышкой"));
    } else {
        lines.push_back(keyLine(GAME_TEXT("ControlStateLines", "Вверх>>%1"), side.KeyUp));
        lines.push_back(keyLine(GAME_TEXT("ControlStateLines", "Вниз>>%1"), side.KeyDown));
    }
}

} // namespace

std::vector<std::string> controlStateLines(const GameState& s) {
    std::vector<std::string> lines;
    for (Side side : bothSides)
        appendSide(lines, sideState(s, side));
    return lines;
}
