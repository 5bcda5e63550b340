// What the command line asks for: a game on this machine (no options), or hosting or joining a
// game over a network, on a port, with a name shown to the other player; the run's matches
// recorded to a file, or a recording played back.
#pragma once

#include "NetworkPlay.h"

#include <QStringList>

#include <optional>
#include <variant>

// The port a network game is hosted on and joined at unless another is given.
constexpr std::uint16_t defaultGamePort = 47474;

struct LaunchRequest {
    // None: a game on this machine.
    std::optional<NetworkPlay::Options> network;
    // Where to record every match of the run; empty: nowhere.
    QString recordPath;
    // A recording to play back instead of a game; empty: none.
    QString replayPath;
};

// Reads the program's arguments (the first is its name); needs the application made, for the
// texts in the player's language. For --help, or an argument it cannot take, it prints the help
// or the fault and gives the process's exit code instead.
std::variant<LaunchRequest, int> readCommandLine(const QStringList& arguments);
