// SDL is asked for nothing but its joystick and game-controller subsystems. It is never left to
// run on its own: it looks for pads and reads them only when the keyboard is polled, so with the
// game stopped nothing of it runs. The library stays loaded and its subsystem started while no
// pad is open: starting it again would cost a search of the devices at each New, and loading it
// again some 5 ms, for nothing read meanwhile either way.
#include "SdlPads.h"

#include "SdlApi.h"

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

void markHeld(const SdlApi& sdl, SDL_GameController* controller, int pad,
              std::span<std::uint8_t, 256> states) {
    const auto mark = [&](PadInput input, bool held) {
        if (held)
            states[padCode(pad, input)] |= 0x80;
    };
    const auto button = [&](SDL_GameControllerButton which) {
        return sdl.GameControllerGetButton(controller, which) != 0;
    };
    const Sint16 stickY = sdl.GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    mark(PadInput::Up, button(SDL_CONTROLLER_BUTTON_DPAD_UP) || stickY < -stickDeadZone);
    mark(PadInput::Down, button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stickY > stickDeadZone);
    for (const ButtonInput& face : faceButtons)
        mark(face.input, button(face.button));
}

} // namespace

SdlPads::SdlPads() {
    pads_.fill(noPad);
}

SdlPads::~SdlPads() {
    if (opening_ != Opening::Open)
        return;
    closePads();
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::setListening(bool listening) {
    listening_ = listening;
    if (!listening && opening_ == Opening::Open)
        closePads();
}

void SdlPads::closePads() {
    for (std::int32_t instance : pads_)
        if (instance != noPad)
            if (SDL_GameController* controller = sdl_->GameControllerFromInstanceID(instance))
                sdl_->GameControllerClose(controller);
}

int SdlPads::openPads() const {
    if (opening_ != Opening::Open)
        return 0;
    return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [this](std::int32_t id) {
        return id != noPad && sdl_->GameControllerFromInstanceID(id) != nullptr;
    }));
}

bool SdlPads::available() {
    if (opening_ == Opening::NotTried) {
        sdl_ = sdlApi();
        const bool open = sdl_ != nullptr && sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        opening_ = open ? Opening::Open : Opening::Failed;
        if (open) {
            // Pads are polled, so their events would only pile up in a queue nobody reads.
            sdl_->GameControllerEventState(SDL_IGNORE);
            sdl_->JoystickEventState(SDL_IGNORE);
        }
    }
    return opening_ == Opening::Open;
}

void SdlPads::addPadStates(std::span<std::uint8_t, 256> states) {
    if (!listening_ || !available())
        return;
    sdl_->GameControllerUpdate();
    keepNumberedPads();
    takeNewPads();
    for (int pad = 0; pad < padCount; ++pad)
        if (const std::int32_t instance = pads_[static_cast<std::size_t>(pad)]; instance != noPad)
            markHeld(*sdl_, sdl_->GameControllerFromInstanceID(instance), pad, states);
}

// An unplugged pad's number is free from this poll on; its inputs are no longer marked.
void SdlPads::keepNumberedPads() {
    for (std::int32_t& instance : pads_) {
        if (instance == noPad)
            continue;
        SDL_GameController* controller = sdl_->GameControllerFromInstanceID(instance);
        if (controller == nullptr)
            controller = reopen(instance);
        if (controller == nullptr || !sdl_->GameControllerGetAttached(controller)) {
            if (controller != nullptr)
                sdl_->GameControllerClose(controller);
            instance = noPad;
        }
    }
}

// A pad keeps its instance id while it stays plugged in, closed or open.
SDL_GameController* SdlPads::reopen(std::int32_t instance) {
    const int devices = sdl_->NumJoysticks();
    for (int device = 0; device < devices; ++device)
        if (sdl_->JoystickGetDeviceInstanceID(device) == instance)
            return sdl_->GameControllerOpen(device);
    return nullptr;
}

// Each game controller plugged in takes the lowest free number, in SDL's order of devices; the
// others wait for a number to come free.
void SdlPads::takeNewPads() {
    const int devices = sdl_->NumJoysticks();
    for (int device = 0; device < devices; ++device) {
        const SDL_JoystickID instance = sdl_->JoystickGetDeviceInstanceID(device);
        const auto freeNumber = std::find(pads_.begin(), pads_.end(), noPad);
        if (instance < 0 || freeNumber == pads_.end() || known(instance))
            continue;
        if (sdl_->IsGameController(device) && sdl_->GameControllerOpen(device) != nullptr)
            *freeNumber = instance;
        else
            passedOver_.push_back(instance);
    }
    // Forget the passed-over joysticks that have gone: their ids are never used again.
    std::erase_if(passedOver_, [this, devices](std::int32_t instance) {
        for (int device = 0; device < devices; ++device)
            if (sdl_->JoystickGetDeviceInstanceID(device) == instance)
                return false;
        return true;
    });
}

bool SdlPads::known(std::int32_t instance) const {
    return std::find(pads_.begin(), pads_.end(), instance) != pads_.end() ||
           std::find(passedOver_.begin(), passedOver_.end(), instance) != passedOver_.end();
}
