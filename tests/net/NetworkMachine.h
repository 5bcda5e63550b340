// One side of a network match in a test: a made-up player and its NetworkMatch, recording each
// confirmed tick's hash once the match runs.
#pragma once

#include "NetworkMatch.h"
#include "ScriptedSide.h"

#include <map>

struct NetworkMachine {
    NetworkMachine(PeerRole role, std::string name)
        : player(role == PeerRole::Host ? 1 : 2, role == PeerRole::Host),
          match(options(role, std::move(name)), [this] { return player.next(); }) {
        QObject::connect(&match, &NetworkMatch::stateChanged, [this] {
            if (match.state() == NetworkMatch::State::Playing && match.session())
                match.session()->setConfirmedObserver(
                    [this](std::uint64_t tick, const TickInputs&, std::uint64_t hash) {
                        hashes[tick] = hash;
                    });
        });
    }
    static NetworkMatch::Options options(PeerRole role, std::string name) {
        NetworkMatch::Options options;
        options.role = role;
        options.name = std::move(name);
        options.matchOnOffer = [] { return MatchConfig{.seed = 99, .width = 360, .height = 260}; };
        return options;
    }
    bool playing() const { return match.state() == NetworkMatch::State::Playing; }

    ScriptedSide player;
    NetworkMatch match;
    std::map<std::uint64_t, std::uint64_t> hashes;
};
