// Sets both computer players and the ball speed mode before New, then plays until enough points are
// scored, counting returns and timing the play on the wall clock.
#include "Pairing.h"

#include "PlayToPoints.h"
#include "RallyCounter.h"
#include "SimulatedGame.h"

#include <chrono>

PairingResult playPairing(const Pairing& pairing, const MatchSettings& settings) {
    PairingResult result;
    result.pairing = pairing;
    const auto started = std::chrono::steady_clock::now();

    SimulatedGame sim(nullptr, nullptr, settings.seed);
    sim.window.resize(settings.width, settings.height);
    GameState& s = sim.state;
    s.AI1Enabled = true;
    s.AI2Enabled = true;
    s.AI1Level = static_cast<std::uint8_t>(pairing.leftLevel);
    s.AI2Level = static_cast<std::uint8_t>(pairing.rightLevel);
    s.BallSpeedMode = static_cast<std::uint8_t>(pairing.mode);
    sim.game.New();
    RallyCounter rallies(s);

    const std::uint64_t begin = sim.window.now();
    sim.window.setAfterTick([&rallies](GameTimer) { rallies.afterTick(); });
    result.end = playToPoints(sim, settings.serves, settings.stallMs);

    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.leftPoints = s.Score1;
    result.rightPoints = s.Score2;
    result.leftReturns = rallies.leftReturns();
    result.rightReturns = rallies.rightReturns();
    result.leftLostOnReturn = rallies.leftLostOnReturn();
    result.rightLostOnReturn = rallies.rightLostOnReturn();
    result.simulatedMs = sim.window.now() - begin;
    return result;
}
