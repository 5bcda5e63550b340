#include "TForm3.h"

#include "Game.h"
#include "GameState.h"
#include "PumpMessages.h"
#include "cdkeyboard.h"

#include <QPlainTextEdit>
#include <algorithm>

namespace {
const char* const designLines = "Игрок 1:\n ВВерх\n ВНиз\nИгрок 2:\n ВВерх\n ВНиз";
constexpr std::uint32_t captureDelayMs = 1000;
constexpr std::uint16_t pauseLength = 400;
} // namespace

TForm3::TForm3(GameState& state, cdkeyboard& keyboard, Game& game,
               std::function<bool()> quitRequested)
    : M(new QPlainTextEdit(this)), Timer1(
                                       captureDelayMs, false, [this] { Timer1Timer(); }, this),
      state_(state), keyboard_(keyboard), game_(game), quitRequested_(std::move(quitRequested)) {
    setFixedSize(122, 91);
    move(177, 78);
    M->setGeometry(0, 0, 121, 89);
    M->setPlainText(QString::fromUtf8(designLines));
    M->setEnabled(false);
}

void TForm3::FormClose() {
    game_.End();
}

void TForm3::append(const char* line) {
    M->appendPlainText(QString::fromUtf8(line));
}

bool TForm3::WaitAnyKey() {
    for (;;) {
        KeyboardPoll(keyboard_);
        PumpMessages();
        // No key can come from a keyboard that never opened, and a quitting game must not wait.
        if (quitRequested_() || !keyboard_.KeyboardDevice)
            return false;
        if (std::find(keyboard_.Keys.begin(), keyboard_.Keys.end(), true) != keyboard_.Keys.end())
            return true;
    }
}

bool TForm3::takeKey(std::uint8_t& target) {
    if (!WaitAnyKey())
        return false;
    for (std::size_t code = 0; code < keyboard_.Keys.size(); ++code)
        if (keyboard_.Keys[code])
            target = static_cast<std::uint8_t>(code);
    return true;
}

void TForm3::pauseBeforeNextKey() {
    InputClear(keyboard_);
    BusyDelay(pauseLength);
}

void TForm3::Timer1Timer() {
    Timer1.setEnabled(false);
    M->clear();
    append("Игрок 1:");
    append("ВВерх");
    if (!takeKey(state_.Key1Up))
        return;
    append("ВНиз");
    pauseBeforeNextKey();
    if (!takeKey(state_.Key1Down))
        return;
    append("Игрок 2:");
    append("ВВерх");
    pauseBeforeNextKey();
    if (!takeKey(state_.Key2Up))
        return;
    append("ВНиз");
    pauseBeforeNextKey();
    if (!takeKey(state_.Key2Down))
        return;
    closeWindow();
}
