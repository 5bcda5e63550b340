// A gamepad made in software with SDL's virtual joysticks, for the tests: to the pad reader it is
// a game controller plugged in, or a joystick SDL has no mapping for. Its inputs change as a
// person's do, in wall time, whatever the program does meanwhile; SDL takes them up at its next
// update.
#pragma once

#include "PadCodes.h"

#include <array>
#include <chrono>
#include <cstdint>

struct SdlApi;
struct SdlVirtualApi;

class VirtualPad {
public:
    // A game controller, or a joystick of no type that SDL knows no mapping for: to SDL it is
    // then no game controller, though its buttons and axes are where a game controller's are.
    enum class Kind { GameController, UnmappedJoystick };
    static constexpr const char* unmappedName = "Myacheboy unmapped joystick";

    // Plugged in; needs SDL with its joystick support and virtual joysticks.
    explicit VirtualPad(Kind kind = Kind::GameController);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // False where SDL has no joystick support or could not make the pad.
    bool plugged() const { return instance_ >= 0; }
    void plugIn();
    void unplug();

    // Up and Down are the d-pad's. An unmapped joystick has no d-pad: they are its buttons 11
    // and 12, as on a game controller.
    void hold(PadInput input) { held_[index(input)] = true; }
    // Held from now until `length` of wall time has passed.
    void press(PadInput input, std::chrono::milliseconds length) {
        pressedUntil_[index(input)] = std::chrono::steady_clock::now() + length;
    }
    // Lets go of the input, held or pressed.
    void release(PadInput input) {
        held_[index(input)] = false;
        pressedUntil_[index(input)] = {};
    }
    // The left stick's vertical axis, -32768 (up) to 32767 (down); 0 at rest.
    void setStickY(std::int16_t value) { stickY_ = value; }

private:
    static std::size_t index(PadInput input) { return static_cast<std::size_t>(input); }
    // Called by SDL whenever it updates the pad: hands it the inputs as they are now.
    static void update(void* pad);

    const Kind kind_;
    const SdlApi* sdl_;
    const SdlVirtualApi* virtual_;
    bool subsystem_ = false;
    std::int32_t instance_ = -1;
    std::array<bool, padInputCount> held_{};
    std::array<std::chrono::steady_clock::time_point, padInputCount> pressedUntil_{};
    std::int16_t stickY_ = 0;
};
