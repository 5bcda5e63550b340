// SDL is asked for nothing but its joystick and game-controller subsystems. It is never left to
// run on its own: it looks for pads and reads them only when the keyboard is polled, so with the
// game stopped nothing of it runs.
#include "SdlPads.h"

#include <SDL.h>
#include <algorithm>

namespace {

// A stick counts as pushed up or down past a quarter of its travel: beyond the rest position
// of a worn stick, and well short of a full push.
constexpr Sint16 stickDeadZone = 8192;

struct ButtonInput {
    SDL_GameControllerButton button;
    PadInput input;
};

constexpr ButtonInput faceButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadInput::South},     {SDL_CONTROLLER_BUTTON_B, PadInput::East},
    {SDL_CONTROLLER_BUTTON_X, PadInput::West},      {SDL_CONTROLLER_BUTTON_Y, PadInput::North},
    {SDL_CONTROLLER_BUTTON_START, PadInput::Start}, {SDL_CONTROLLER_BUTTON_BACK, PadInput::Back},
};

void markHeld(SDL_GameController* controller, int pad, std::span<std::uint8_t, 256> states) {
    const auto mark = [&](PadInput input, bool held) {
        if (held)
            states[padCode(pad, input)] |= 0x80;
    };
    const Sint16 stickY = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    mark(PadInput::Up, SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP) ||
                           stickY < -stickDeadZone);
    mark(PadInput::Down, SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN) ||
                             stickY > stickDeadZone);
    for (const ButtonInput& face : faceButtons)
        mark(face.input, SDL_GameControllerGetButton(controller, face.button) != 0);
}

} // namespace

SdlPads::SdlPads() {
    pads_.fill(noPad);
    // The game handles its own signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's HIDAPI drivers would open the pads' raw HID nodes and, to set a light or rumble,
    // start a thread; the kernel's input devices serve every pad the game needs.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_)
        return;
    // Pads are polled, so their events would only pile up in a queue nobody reads.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
}

SdlPads::~SdlPads() {
    if (!available_)
        return;
    for (std::int32_t instance : pads_)
        if (instance != noPad)
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::addPadStates(std::span<std::uint8_t, 256> states) {
    if (!available_)
        return;
    SDL_GameControllerUpdate();
    dropUnplugged();
    takeNewPads();
    for (int pad = 0; pad < padCount; ++pad)
        if (pads_[static_cast<std::size_t>(pad)] != noPad)
            markHeld(SDL_GameControllerFromInstanceID(pads_[static_cast<std::size_t>(pad)]), pad,
                     states);
}

// An unplugged pad's number is free from this poll on; its inputs are no longer marked.
void SdlPads::dropUnplugged() {
    for (std::int32_t& instance : pads_) {
        if (instance == noPad)
            continue;
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(instance);
        if (!SDL_GameControllerGetAttached(controller)) {
            SDL_GameControllerClose(controller);
            instance = noPad;
        }
    }
}

// Each game controller plugged in takes the lowest free number, in SDL's order of devices; the
// others wait for a number to come free.
void SdlPads::takeNewPads() {
    const int devices = SDL_NumJoysticks();
    for (int device = 0; device < devices; ++device) {
        const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);
        const auto freeNumber = std::find(pads_.begin(), pads_.end(), noPad);
        if (instance < 0 || freeNumber == pads_.end() || known(instance))
            continue;
        if (SDL_IsGameController(device) && SDL_GameControllerOpen(device) != nullptr)
            *freeNumber = instance;
        else
            passedOver_.push_back(instance);
    }
    // Forget the passed-over joysticks that have gone: their ids are never used again.
    std::erase_if(passedOver_, [devices](std::int32_t instance) {
        for (int device = 0; device < devices; ++device)
            if (SDL_JoystickGetDeviceInstanceID(device) == instance)
                return false;
        return true;
    });
}

bool SdlPads::known(std::int32_t instance) const {
    return std::find(pads_.begin(), pads_.end(), instance) != pads_.end() ||
           std::find(passedOver_.begin(), passedOver_.end(), instance) != passedOver_.end();
}
