// The key binding window: one second after it is opened, its timer runs the capture of the four
// paddle keys, each taken from the keyboard record while any window is in front.
#pragma once

#include "SecondaryWindow.h"
#include "WindowTimer.h"

#include <functional>

struct GameState;
struct cdkeyboard;
class KeyReadDemand;
class GameCommands;
class QPlainTextEdit;
enum class Side;

class TForm3 : public SecondaryWindow {
public:
    // `quitRequested` says whether the application has been asked to quit: a waiting capture then
    // gives up, so that the game can end. `keyReads` is told when a capture starts and ends.
    TForm3(GameState& state, cdkeyboard& keyboard, KeyReadDemand& keyReads, GameCommands& game,
           std::function<bool()> quitRequested);

    QPlainTextEdit* M;
    WindowTimer Timer1;

    // The capture: prompts, waits for a key, stores it, four times over, then closes the window.
    void Timer1Timer();

protected:
    // Ends the game, whoever closes the window.
    void FormClose() override;

private:
    // Polls and pumps messages until a key is held, resting briefly between polls; false when the
    // capture must give up.
    bool WaitAnyKey();
    // Waits for a key, then stores the highest scan code held; false when the capture gives up.
    bool takeKey(std::uint8_t& target);
    void pauseBeforeNextKey();
    // The prompts: a player's title, then the two keys to press.
    static QString playerLine(Side side);
    static QString upLine();
    static QString downLine();
    // What the window shows before the capture: every prompt, each key's indented.
    static QString designText();
    void append(const QString& line);

    GameState& state_;
    cdkeyboard& keyboard_;
    KeyReadDemand& keyReads_;
    GameCommands& game_;
    std::function<bool()> quitRequested_;
};
