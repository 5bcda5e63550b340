// The gamepads, read through SDL's game-controller API at each keyboard poll. SDL is loaded and
// opened at the first poll; without it, or without its joystick support, no pad is ever seen and
// the keyboard works as before.
#pragma once

#include "PadCodes.h"
#include "PadStateSource.h"

#include <array>
#include <cstdint>
#include <vector>

struct SdlApi;

class SdlPads : public PadStateSource {
public:
    SdlPads();
    ~SdlPads() override;
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Opens SDL's game-controller subsystem on this thread unless tried before (no window, no
    // thread of its own, no signal handlers); whether it could be.
    bool available();
    // Updates SDL's view of the pads, lets go of those unplugged, numbers those plugged in, and
    // marks what each numbered pad holds.
    void addPadStates(std::span<std::uint8_t, 256> states) override;
    void setListening(bool listening) override;

private:
    void dropUnplugged();
    void takeNewPads();
    bool known(std::int32_t instance) const;

    enum class Opening { NotTried, Open, Failed };
    Opening opening_ = Opening::NotTried;
    bool listening_ = false;
    const SdlApi* sdl_ = nullptr;
    // SDL's instance id of the pad with each number, or noPad.
    static constexpr std::int32_t noPad = -1;
    std::array<std::int32_t, padCount> pads_;
    // Joysticks seen that are not game controllers or would not open: not asked again.
    std::vector<std::int32_t> passedOver_;
};
