#include "TForm3.h"

#include "GameCommands.h"
#include "GameState.h"
#include "GameTexts.h"
#include "KeyReadDemand.h"
#include "PumpMessages.h"
#include "Side.h"
#include "cdkeyboard.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <thread>

namespace {
constexpr std::uint32_t captureDelayMs = 1000;
constexpr std::uint16_t pauseLength = 400;
// The wait rests this long between polls: a tap of 20 ms is still seen, and a player who takes
// minutes to choose a key does not keep a core busy meanwhile.
constexpr std::chrono::milliseconds restBetweenPolls{3};
constexpr QRgb promptColour = qRgb(0x66, 0x66, 0x66);
} // namespace

TForm3::TForm3(GameState& state, cdkeyboard& keyboard, KeyReadDemand& keyReads, GameCommands& game,
               std::function<bool()> quitRequested)
    : M(new QPlainTextEdit(this)), Timer1(
                                       captureDelayMs, false, [this] { Timer1Timer(); }, this),
      state_(state), keyboard_(keyboard), keyReads_(keyReads), game_(game),
      quitRequested_(std::move(quitRequested)) {
    setFixedSize(122, 91);
    move(177, 78);
    M->setGeometry(0, 0, 121, 89);
    M->setPlainText(designText());
    M->setEnabled(false);
    // The prompt is all that tells the player which key to press: disabled text is drawn in the
    // classic grey-text shade darkened to read at 5 : 1, not the style's faint grey.
    QPalette palette = M->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(promptColour));
    M->setPalette(palette);
}

void TForm3::FormClose() {
    game_.End();
}

QString TForm3::playerLine(Side side) {
    return side == Side::Left ? gameText("TForm3", "Игрок 1:") : gameText("TForm3", "Игрок 2:");
}
QString TForm3::upLine() {
    return gameText("TForm3", "ВВерх");
}
QString TForm3::downLine() {
    return gameText("TForm3", "ВНиз");
}

QString TForm3::designText() {
    QStringList lines;
    for (Side side : bothSides)
        lines << playerLine(side) << ' ' + upLine() << ' ' + downLine();
    return lines.join('\n');
}

void TForm3::append(const QString& line) {
    M->appendPlainText(line);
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
        // Events that come meanwhile wait for the next pump, so that what a capture run inside it
        // leaves in the key states is looked at before anything polls again.
        std::this_thread::sleep_for(restBetweenPolls);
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
    const CaptureKeyReads keyReads(keyReads_);
    M->clear();
    for (Side side : bothSides) {
        SideState keys = sideState(state_, side);
        append(playerLine(side));
        append(upLine());
        // Each key but the very first comes after a pause.
        if (side != Side::Left)
            pauseBeforeNextKey();
        if (!takeKey(keys.KeyUp))
            return;
        append(downLine());
        pauseBeforeNextKey();
        if (!takeKey(keys.KeyDown))
            return;
    }
    closeWindow();
}
