// What the game needs of the main window: its game timers, size, border, score items and Pause
// mark.
#pragma once

#include "GameTerms.h"

#include <cstdint>

enum class BorderStyle { Sizeable, Single };

enum class ScoreItem { N13, N14 };

class GameWindow {
public:
    virtual ~GameWindow() = default;

    virtual bool timerEnabled(GameTimer timer) const = 0;
    virtual void setTimerEnabled(GameTimer timer, bool enabled) = 0;
    virtual std::uint32_t timerInterval(GameTimer timer) const = 0;
    virtual void setTimerInterval(GameTimer timer, std::uint32_t milliseconds) = 0;

    // Outer size, frame, caption and menu bar included.
    virtual std::int32_t outerWidth() const = 0;
    virtual std::int32_t outerHeight() const = 0;

    virtual void setBorderStyle(BorderStyle style) = 0;
    // Writes the player's score into the score item: `scoreCaption` of the player's name in the
    // player's language.
    virtual void showScore(ScoreItem item, std::int64_t score) = 0;
    virtual bool pauseChecked() const = 0;
    virtual void setPauseChecked(bool checked) = 0;

    // Closes the main window, which ends the application.
    virtual void closeMainWindow() = 0;
};
