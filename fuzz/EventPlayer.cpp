// Each event as the game gets it: menu commands, the settings dialog and the key binding window
// as they apply on closing, keys on the scripted keyboard, mouse moves, resizes and time.
#include "EventPlayer.h"

#include "FakeDirectInput.h"
#include "GameTerms.h"
#include "RulesChecker.h"
#include "SimulatedGame.h"

#include <algorithm>

// Turns fuzzer bytes into actions on the simulated game, one event a call. A code byte picks the
// event, play() reads its operands from the same reader, and the checker then looks at the
// outcome. Since a used-up reader gives zeros, an event cut short still runs. Simulated time moves
// through advance() and step(), which both keep to the budget.
void EventPlayer::playNext(ByteReader& input) {
    // Every byte names a real event: there are 14, so 17 becomes 3, Settings.
    const auto code =
        static_cast<EventCode>(input.byte() % static_cast<std::uint8_t>(EventCode::Count));
    play(code, input);
    // The fake records every call; forget them so long inputs stay small in memory.
    keyboard_.calls.clear();
    checker_.afterEvent(code == EventCode::New);
}

void EventPlayer::play(EventCode code, ByteReader& input) {
    switch (code) {
    case EventCode::New:
        sim_.game.New();
        break;
    case EventCode::Pause:
        sim_.game.Pause();
        break;
    case EventCode::End:
        sim_.game.End();
        break;
    case EventCode::Settings:
        applySettings(input);
        break;
    case EventCode::Rebind:
        rebindKeys(input);
        break;
    case EventCode::Hold:
        keyboard_.hold(input.byte());
        break;
    case EventCode::Release:
        keyboard_.release(input.byte());
        break;
    case EventCode::Tap:
        keyboard_.tap(input.byte());
        break;
    case EventCode::MouseMove:
        // Going through the unsigned type keeps the bit pattern, so four 0xFF bytes give row -1.
        sim_.game.FormMouseMove(static_cast<std::int32_t>(input.number<std::uint32_t>()));
        break;
    case EventCode::Resize: {
        const auto side = [&] {
            return static_cast<std::int32_t>(input.number<std::uint16_t>() % (maxWindowSide + 1));
        };
        // Read in its own statement because C++ does not fix the order in which arguments are
        // evaluated; with two side() calls in one argument list the height could take the width's
        // bytes.
        const std::int32_t width = side();
        sim_.window.resize(width, side());
        break;
    }
    case EventCode::Advance:
        // At most 255 units, or 10,200 ms.
        advance(std::uint64_t{input.byte()} * advanceUnitMs);
        break;
    case EventCode::AdvanceFine:
        advance(input.byte());
        break;
    case EventCode::Steps:
        step(input.byte() + 1U);
        break;
    case EventCode::LoseKeyboard:
        loseKeyboard(input);
        break;
    // Cannot be reached after the modulo in playNext(); it only completes the switch.
    case EventCode::Count:
        break;
    }
}

void EventPlayer::applySettings(ByteReader& input) {
    GameState& s = sim_.state;
    // Maps 0 to 254 onto 1 to 255, and 255 onto 1 again, so the speed is never 0.
    s.PaddleSpeed = static_cast<std::uint8_t>(input.byte() % 255 + 1);
    s.BallSpeedMode = static_cast<std::uint8_t>(input.byte() % speedModeNames.size());
    const std::uint8_t flags = input.byte();
    s.AI1Enabled = (flags & settings_flags::ai1) != 0;
    s.AI2Enabled = (flags & settings_flags::ai2) != 0;
    s.Mouse1 = (flags & settings_flags::mouse1) != 0;
    s.Mouse2 = (flags & settings_flags::mouse2) != 0;
    // The shift binds tighter than the mask, leaving two bits. Flags of 0xB0 hold 3 for the first
    // level, which wraps to 0, and 2 for the second.
    s.AI1Level =
        static_cast<std::uint8_t>((flags >> settings_flags::level1Shift & 3) % levelNames.size());
    s.AI2Level =
        static_cast<std::uint8_t>((flags >> settings_flags::level2Shift & 3) % levelNames.size());
    sim_.game.End();
}

void EventPlayer::rebindKeys(ByteReader& input) {
    GameState& s = sim_.state;
    std::uint8_t* const keys[] = {&s.Key1Up, &s.Key1Down, &s.Key2Up, &s.Key2Down};
    // 0 to 4, so the index stays inside keys; a count of 2 changes only the first player's keys.
    // Equal scan codes are not filtered out.
    const unsigned taken = input.byte() % 5U;
    for (unsigned i = 0; i < taken; ++i)
        *keys[i] = input.byte();
    sim_.game.End();
}

void EventPlayer::loseKeyboard(ByteReader& input) {
    // Queues one failed state read, then 0 to 16 failed acquires, behind any results still
    // waiting.
    keyboard_.stateReadResults.push_back(DIERR_INPUTLOST);
    keyboard_.acquireResults.insert(keyboard_.acquireResults.end(), input.byte() % 17U,
                                    DIERR_INPUTLOST);
}

void EventPlayer::advance(std::uint64_t milliseconds) {
    const std::uint64_t now = sim_.window.now();
    // Stops at 0 instead of wrapping below it once the clock is past the budget. At 599,000 ms a
    // request for 10,200 ms is cut to 1,000.
    const std::uint64_t left = now < simulatedTimeBudgetMs ? simulatedTimeBudgetMs - now : 0;
    sim_.window.advance(std::min(milliseconds, left));
}

void EventPlayer::step(unsigned ticks) {
    // The budget is tested before every tick, and a step() that returns false ends the event
    // early.
    for (unsigned i = 0; i < ticks && sim_.window.now() < simulatedTimeBudgetMs; ++i)
        if (!sim_.window.step())
            return;
}
