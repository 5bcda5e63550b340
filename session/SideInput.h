// What moves one side in one control tick, as data that travels between two machines: how the side
// is driven, its two keys, its pointer, and a command given at that tick.
#pragma once

#include <cstdint>

// How a side is driven: by its two keys, by its pointer (its keys still move it), or by a computer
// player of a level (ComputerLevel), which both machines simulate from the match.
enum class SideControl : std::uint8_t { Keys, Mouse, Computer };

// A command of the game, given by either player; both machines apply it at the same tick.
enum class MatchCommand : std::uint8_t {
    None,
    New,
    Pause,
    End,
    // The rules' settings: the paddle speed and the ball speed mode.
    Settings,
};

struct SideInput {
    SideControl control = SideControl::Keys;
    // With Computer only.
    std::uint8_t computerLevel = 0;
    bool upHeld = false;
    bool downHeld = false;
    // Counts the pointer's moves (wrapping); a count unlike the last tick's moves the paddle to
    // pointerRow. A repeated input therefore never moves it again.
    std::uint8_t pointerMoves = 0;
    std::int32_t pointerRow = 0;
    MatchCommand command = MatchCommand::None;
    // With Settings only; 0 otherwise.
    std::uint8_t paddleSpeed = 0;
    std::uint8_t ballSpeedMode = 0;

    bool operator==(const SideInput&) const = default;
};

// Both sides' inputs of one tick, the left side (player 1) first.
struct TickInputs {
    SideInput left;
    SideInput right;

    bool operator==(const TickInputs&) const = default;
};
