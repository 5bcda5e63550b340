// The game's terms in one place: the main window's timers and what each does, the ball speed modes
// and computer player levels with their names, and the values every run starts from.
#pragma once

#include "FieldGeometry.h"
#include "GameText.h"
#include "TextArguments.h"

#include <array>
#include <cstdint>
#include <string>

// The timers of the main window that the game drives; together with T4 they are the game loop.
// New enables T1 to T3, Pause toggles them, End disables them.
enum class GameTimer {
    // Control tick: polls the keyboard, moves each paddle by keys or computer player, keeps both
    // in the field, writes the score captions.
    T1,
    // Vertical ball motion and the bounce at the top and bottom.
    T2,
    // Horizontal ball motion, the computer players' sampling, returns, speed changes, points and
    // the serve.
    T3,
};
// T4, the presentation tick, belongs to the main window alone and runs for its whole life: it puts
// the paddles and the ball on screen where the game state has them.

// The intervals the timers start with, in milliseconds. T1's 1 ms runs at the timer service's
// 10 ms floor (TimerRules.h).
constexpr std::uint32_t controlIntervalMs = 1;
// T2 and T3 at start and at New; also the slowest a speed change ever sets them to.
constexpr std::uint32_t motionIntervalMs = 25;
constexpr std::uint32_t presentationIntervalMs = 20;

// Each return in the rising mode shortens T3 by this many milliseconds.
constexpr std::uint32_t increasingIntervalStep = 4;
// The largest ball step a return draws in the random mode.
constexpr std::uint32_t largestRandomStep = 22;
// The largest ball step: a step that would pass it stays there, since 0 would stop the ball.
constexpr std::uint8_t largestBallStep = 255;
// The weak player steers while its AISteps counts from 0 up to this, one control tick each.
constexpr std::uint8_t weakLastSteerStep = 10;

// What a choice of the settings is called: in the match tool's table, and in the settings dialog.
struct ChoiceNames {
    const char* name;
    const char* caption;
};

// Ball speed modes (BallSpeedMode), in the order the settings dialog lists them. In every mode a
// serve puts the step back to 1.
enum SpeedMode : std::uint8_t {
    // Each return draws a new step up to largestRandomStep; each return and serve, new intervals
    // for T2 and T3.
    RandomSpeed,
    // Each return shortens T3 by increasingIntervalStep, or at 1 ms sets it back to
    // motionIntervalMs and grows the step; a serve sets T3 back to motionIntervalMs. T2 gets a new
    // interval drawn at each.
    IncreasingSpeed,
    // Each return grows the step; each return and serve draws new intervals for T2 and T3.
    FastIncreasingSpeed,
    // Not offered by the dialog: the intervals stay as they are set and the step stays 1, so the
    // ball keeps one speed. The benchmarks play with it.
    SteadySpeed,
};
constexpr std::array<ChoiceNames, 3> speedModeNames{{
    {"random", GAME_TEXT("GameTerms", "Случайна")},
    {"rising", GAME_TEXT("GameTerms", "С увеличением")},
    {"fast rising", GAME_TEXT("GameTerms", "Быстро увеличиваемая")},
}};

// Computer player levels (AI1Level, AI2Level), in the order the settings dialog lists them.
enum ComputerLevel : std::uint8_t {
    // Moves toward where it predicts the ball, for weakLastSteerStep + 1 control ticks per
    // prediction.
    WeakLevel,
    // Follows the ball's height by the paddle speed.
    MediumLevel,
    // Stands at the ball's height.
    HardLevel,
};
constexpr std::array<ChoiceNames, 3> levelNames{{
    {"weak", GAME_TEXT("GameTerms", "Слабый")},
    {"medium", GAME_TEXT("GameTerms", "Средний")},
    {"hard", GAME_TEXT("GameTerms", "Сложный")},
}};

constexpr const char* gameTitle = "Мячебой";

// Each player's name, left then right: the score item's caption until the first control tick,
// which writes "<name>:<score>"; also the title of the player's lines in the control-state window.
constexpr std::array<const char*, 2> playerNames{GAME_TEXT("GameTerms", "1 игрок"),
                                                 GAME_TEXT("GameTerms", "2 игрок")};

// A score item's caption once the game has written it: the player's name and the score, in the
// form "<name>:<score>"; a language may space or order them otherwise.
constexpr const char* scoreCaptionForm = GAME_TEXT("GameTerms", "%1:%2");
inline std::string scoreCaption(std::size_t player, std::int64_t score,
                                TranslateText translate = untranslatedText) {
    return withArguments(translate("GameTerms", scoreCaptionForm),
                         {translate("GameTerms", playerNames[player]), std::to_string(score)});
}

// The playing field (the main window's client area) as designed, and the outer size around it.
constexpr std::int32_t designFieldWidth = 734;
constexpr std::int32_t designFieldHeight = 444;
constexpr std::int32_t designOuterWidth = field::outerWidthOfClient(designFieldWidth);
constexpr std::int32_t designOuterHeight = field::outerHeightOfClient(designFieldHeight);
