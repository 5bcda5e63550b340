// libFuzzer entry point: a fresh simulated game with a scripted keyboard plays the input's events,
// with the rules' invariants checked after every tick and every event; the first broken rule
// aborts with a message on stderr.
#include "EventPlayer.h"
#include "FakeDirectInput.h"
#include "RulesChecker.h"
#include "SimulatedGame.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void stopAtBrokenRule(const std::string& what) {
    std::fprintf(stderr, "game rule broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The keyboard library outlives the game, whose keyboard record holds its device.
    FakeDirectInput keyboard;
    SimulatedGame sim(&keyboard);
    RulesChecker checker(sim, stopAtBrokenRule);
    sim.window.setAfterTick([&checker](GameTimer timer) { checker.afterTick(timer); });
    checker.afterEvent(false);

    EventPlayer player(sim, keyboard, checker);
    ByteReader input(data, size);
    while (!input.empty())
        player.playNext(input);
    return 0;
}
