// A main window for command tests: holds what the game sets and reports it back, nothing runs.
#pragma once

#include "GameWindow.h"

#include <array>

// The fields are public, so that a test can set up or check the window directly, without going
// through the interface.
class RecordingGameWindow : public GameWindow {
public:
    std::array<bool, 3> enabled{};
    std::array<std::uint32_t, 3> intervals{1, 25, 25};
    // No method here changes the size: it stays until a test sets it.
    std::int32_t width = 742;
    std::int32_t height = 498;
    BorderStyle border = BorderStyle::Sizeable;
    std::string captionN13 = "1 игрок";
    std::string captionN14 = "2 игрок";
    bool checked = false;
    // A count, so that a test can tell one request from two; closing changes nothing else.
    int closeRequests = 0;

    bool timerEnabled(GameTimer t) const override { return enabled[index(t)]; }
    void setTimerEnabled(GameTimer t, bool on) override { enabled[index(t)] = on; }
    std::uint32_t timerInterval(GameTimer t) const override { return intervals[index(t)]; }
    void setTimerInterval(GameTimer t, std::uint32_t ms) override { intervals[index(t)] = ms; }
    std::int32_t outerWidth() const override { return width; }
    std::int32_t outerHeight() const override { return height; }
    void setBorderStyle(BorderStyle style) override { border = style; }
    void setScoreCaption(ScoreItem item, const std::string& text) override {
        (item == ScoreItem::N13 ? captionN13 : captionN14) = text;
    }
    bool pauseChecked() const override { return checked; }
    void setPauseChecked(bool on) override { checked = on; }
    void closeMainWindow() override { ++closeRequests; }

private:
    // The value indexes both arrays unchecked, so it must lie from 0 to 2.
    static std::size_t index(GameTimer t) { return static_cast<std::size_t>(t); }
};
