#include "ControlStateLines.h"

#include "KeyName.h"

namespace {

// The computer flag wins over the mouse flag, and the mouse flag over the keys.
void appendSide(std::vector<std::string>& lines, const char* title, bool computer, bool mouse,
                std::uint8_t keyUp, std::uint8_t keyDown) {
    lines.emplace_back(title);
    if (computer) {
        lines.emplace_back("Управление ИИ");
    } else if (mouse) {
        lines.emplace_back("Управление мышкой");
    } else {
        std::string name;
        KeyName(keyUp, name);
        lines.push_back("Вверх>>" + name);
        KeyName(keyDown, name);
        lines.push_back("Вниз>>" + name);
    }
}

} // namespace

std::vector<std::string> controlStateLines(const GameState& s) {
    std::vector<std::string> lines;
    appendSide(lines, "1 игрок:", s.AI1Enabled, s.Mouse1, s.Key1Up, s.Key1Down);
    appendSide(lines, "2 игрок:", s.AI2Enabled, s.Mouse2, s.Key2Up, s.Key2Down);
    return lines;
}
