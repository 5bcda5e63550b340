// The gamepads, read through SDL's game-controller API at each keyboard poll. SDL is loaded and
// started at the first poll; without it, or without its joystick support, no pad is ever seen and
// the keyboard works as before. The pads are open only while the game listens.
#pragma once

#include "GameText.h"
#include "PadCodes.h"
#include "PadStateSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SdlApi;
const SdlApi* sdlApi(TranslateText translate);
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

class SdlPads : public PadStateSource {
public:
    // Gives SDL's functions, or null: the system's SDL by default, a stand-in in the tests.
    using Loader = const SdlApi* (*)(TranslateText translate);

    // `translate` gives the lines on standard error in the player's language.
    explicit SdlPads(TranslateText translate = untranslatedText, Loader load = sdlApi);
    ~SdlPads() override;
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Opens SDL's game-controller subsystem on this thread unless tried before (no window, no
    // thread of its own, no signal handlers); whether it could be.
    bool available();
    // Updates SDL's view of the pads, lets go of those unplugged, numbers those plugged in, and
    // marks what each numbered pad holds, those opened at this poll too.
    void addPadStates(std::span<std::uint8_t, 256> states) override;
    // Closes every pad when listening stops; each keeps its number, and is opened again at the
    // next poll if it is still plugged in.
    void setListening(bool listening) override;
    // How many pads are open now.
    int openPads() const;

private:
    void closePads();
    // Opens again the numbered pads closed meanwhile; frees the numbers of those unplugged.
    void keepNumberedPads();
    SDL_GameController* reopen(std::int32_t instance);
    void takeNewPads();
    bool known(std::int32_t instance) const;
    bool hasMapping(int device) const;
    void sayUnmapped(int device);

    enum class Opening { NotTried, Open, Failed };
    const TranslateText translate_;
    const Loader load_;
    Opening opening_ = Opening::NotTried;
    bool listening_ = false;
    const SdlApi* sdl_ = nullptr;
    // SDL's instance id of the pad with each number, or noPad.
    static constexpr std::int32_t noPad = -1;
    std::array<std::int32_t, padCount> pads_;
    // Joysticks seen that are not game controllers or would not open: not asked again.
    std::vector<std::int32_t> passedOver_;
    // The GUIDs of the joysticks named on standard error as having no mapping: each said once.
    std::vector<std::string> saidUnmapped_;
};
