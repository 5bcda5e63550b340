// A gamepad made in software with SDL's virtual joysticks, for the tests: to the pad reader it is
// a game controller plugged in. Its inputs change as a person's do, in wall time, whatever the
// program does meanwhile; SDL takes them up at its next update.
#pragma once

#include "PadCodes.h"

#include <array>
#include <chrono>
#include <cstdint>

struct SdlApi;

class VirtualPad {
public:
    // Plugged in; needs SDL with its joystick support.
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // False where SDL has no joystick support or could not make the pad.
    bool plugged() const { return instance_ >= 0; }
    void plugIn();
    void unplug();

    // Up and Down are the d-pad's.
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

    const SdlApi* sdl_;
    bool subsystem_ = false;
    std::int32_t instance_ = -1;
    std::array<bool, padInputCount> held_{};
    std::array<std::chrono::steady_clock::time_point, padInputCount> pressedUntil_{};
    std::int16_t stickY_ = 0;
};
