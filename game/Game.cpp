// The game's commands, in exactly the order the game's rules give them.
#include "Game.h"

#include "FieldGeometry.h"
#include "GameState.h"
#include "GameWindow.h"
#include "cdkeyboard.h"

namespace {
constexpr GameTimer gameTimers[] = {GameTimer::T1, GameTimer::T2, GameTimer::T3};
} // namespace

Game::Game(GameState& state, GameWindow& window, cdkeyboard& keyboard, Random& random)
    : state_(state), window_(window), keyboard_(keyboard), players_(state, window),
      ball_(state, window, random, players_), paddles_(state, window, keyboard, players_) {}

void Game::FormCreate() {
    KeyboardInit(keyboard_);
    KeyboardDrainBuffer(keyboard_);
    state_.GameStopped = true;
}

void Game::New() {
    setGameTimersEnabled(true);
    window_.setPauseChecked(false);
    state_.GameStopped = false;
    state_.Score1 = 0;
    state_.Score2 = 0;
    const std::int32_t w = window_.outerWidth();
    const std::int32_t h = window_.outerHeight();
    state_.BallX = field::serveColumn(w);
    state_.BallY = field::serveRow(h);
    state_.Paddle1Y = field::paddleStartRow(h);
    state_.Paddle2Y = field::paddleStartRow(h);
    state_.BallStep = 1;
    window_.setTimerInterval(GameTimer::T2, motionIntervalMs);
    window_.setTimerInterval(GameTimer::T3, motionIntervalMs);
    state_.LeftHitArmed = true;
    state_.RightHitArmed = true;
    window_.setBorderStyle(BorderStyle::Single);
    reportPlay();
}

void Game::Pause() {
    if (state_.GameStopped)
        return;
    // Each timer is inverted on its own: they are only ever switched together.
    for (GameTimer timer : gameTimers)
        window_.setTimerEnabled(timer, !window_.timerEnabled(timer));
    window_.setPauseChecked(!window_.pauseChecked());
    reportPlay();
}

void Game::End() {
    setGameTimersEnabled(false);
    window_.setPauseChecked(false);
    state_.GameStopped = true;
    window_.setBorderStyle(BorderStyle::Sizeable);
    reportPlay();
}

void Game::Exit() {
    FormClose();
    window_.closeMainWindow();
}

// The timers are left as they are: the program ends with the window.
void Game::FormClose() {
    plays_.set(false);
}

void Game::setGameTimersEnabled(bool enabled) {
    for (GameTimer timer : gameTimers)
        window_.setTimerEnabled(timer, enabled);
}

void Game::reportPlay() {
    plays_.set(window_.timerEnabled(GameTimer::T1));
}
