// A match on one schedule: the whole game on a virtual millisecond clock that fires its timers in
// time order with the timer service's rules, advanced one control tick (10 ms) at a time by both
// sides' inputs. Nothing in it reads a wall clock; its random numbers are seeded from the match's
// seed and the virtual clock. Two machines that start it alike and feed it the same inputs hold
// the same match at every tick.
#pragma once

#include "MatchRandom.h"
#include "MatchSnapshot.h"
#include "SideInput.h"
#include "SimulatedGame.h"
#include "SnapshotInput.h"
#include "TickRecord.h"

#include <functional>

// What both machines agree on before a match: the seed (the host chooses it), the field's outer
// size and the rules' settings to start from.
struct MatchConfig {
    std::uint64_t seed = 0;
    std::int32_t width = designOuterWidth;
    std::int32_t height = designOuterHeight;
    std::uint8_t paddleSpeed = GameState{}.PaddleSpeed;
    std::uint8_t ballSpeedMode = GameState{}.BallSpeedMode;

    bool operator==(const MatchConfig&) const = default;
};

// The control tick, the unit of input: T1's period.
constexpr std::uint32_t controlTickMs = 10;

class Match {
public:
    explicit Match(const MatchConfig& config);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Applies the tick's inputs (commands, left side's first; controls; pointers; keys), then runs
    // the 10 ms of the tick. A Settings command applies only while the game is stopped, as after
    // the End that closing the settings dialog gives first; any other is dropped and counted.
    void runTick(const TickInputs& inputs) { runRecordedTick(TickRecord{inputs, {}, {}}); }
    // The same, after the field's new size and the new seed the tick may bring.
    void runRecordedTick(const TickRecord& tick) {
        beginTick(tick);
        finishTick(tick.inputs);
    }
    // The two halves of a tick, for a match on one machine, whose keys are read once the tick's
    // commands have said whether a game runs: the field, the seed and the commands; then the
    // controls, pointers and keys, and the 10 ms.
    void beginTick(const TickRecord& tick);
    void finishTick(const TickInputs& inputs);
    // Control ticks run so far.
    std::uint64_t tick() const { return sim_.window.now() / controlTickMs; }

    MatchSnapshot snapshot() const;
    void restore(const MatchSnapshot& snapshot);

    const GameState& state() const { return sim_.state; }
    // Settings commands dropped because a game ran or was paused.
    std::uint64_t refusedSettings() const { return refusedSettings_; }
    const SimulatedGame& game() const { return sim_; }

    // For checks: after every timer tick, and after every command applied.
    void setAfterTick(VirtualClockWindow::TickHandler check) {
        sim_.window.setAfterTick(std::move(check));
    }
    void setAfterCommand(std::function<void(MatchCommand)> check) {
        afterCommand_ = std::move(check);
    }

private:
    // The keyboard of the match: the keys the tick's inputs hold, at the match's own bindings.
    class TickKeys : public KeyStateSource {
    public:
        bool readKeyStates(KeyStates& states) override {
            states = held;
            return true;
        }
        void setListening(bool) override {}
        KeyStates held{};
    };

    void applyCommand(const SideInput& input);
    void applyControlAndPointer(Side side, const SideInput& input);

    TickKeys keys_;
    SnapshotInputLibrary library_{keys_};
    // Seeded from the window's clock, which the game below owns.
    MatchRandom random_;
    SimulatedGame sim_;
    std::array<std::uint8_t, 2> pointerMoves_{};
    std::uint64_t refusedSettings_ = 0;
    std::function<void(MatchCommand)> afterCommand_;
};
