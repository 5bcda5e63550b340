#include "ConfirmedView.h"

ConfirmedView confirmedViewOf(std::uint64_t ticks, const GameState& game,
                              const VirtualClockWindow::Clock& clock) {
    return {.ticks = ticks,
            .score1 = game.Score1,
            .score2 = game.Score2,
            .scoresWritten = clock.scoresWritten,
            .pauseChecked = clock.pauseChecked,
            .gameStopped = game.GameStopped,
            .border = clock.border,
            .paddleSpeed = game.PaddleSpeed,
            .ballSpeedMode = game.BallSpeedMode};
}
