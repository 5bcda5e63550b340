// Plays the events of a fuzzer input on a simulated game with a scripted keyboard, within a budget
// of simulated time.
#pragma once

#include "ByteReader.h"
#include "GameEvent.h"

#include <cstdint>

struct FakeDirectInput;
struct SimulatedGame;
class RulesChecker;

class EventPlayer {
public:
    // Past this simulated time an input's remaining events still run, but the clock stands still.
    static constexpr std::uint64_t simulatedTimeBudgetMs = 10 * 60 * 1000;

    EventPlayer(SimulatedGame& sim, FakeDirectInput& keyboard, RulesChecker& checker)
        : sim_(sim), keyboard_(keyboard), checker_(checker) {}

    // Plays the next event of `input`.
    void playNext(ByteReader& input);

private:
    void play(EventCode code, ByteReader& input);
    void applySettings(ByteReader& input);
    void rebindKeys(ByteReader& input);
    void loseKeyboard(ByteReader& input);
    void advance(std::uint64_t milliseconds);
    void step(unsigned ticks);

    SimulatedGame& sim_;
    FakeDirectInput& keyboard_;
    RulesChecker& checker_;
};
