// The virtual pad is made as a game controller with SDL's standard buttons and axes, so SDL maps
// its button n to SDL_GameControllerButton n and its axis n to SDL_GameControllerAxis n.
#include "VirtualPad.h"

#include "SdlApi.h"
#include "SdlVirtualApi.h"

namespace {

// Plugs a joystick made in software into SDL and feeds it from this object's fields. SDL calls
// update() back with the pad's own pointer, and that copies held_, pressedUntil_ and stickY_ into
// the joystick. This table shares its index with held_ and pressedUntil_, so its order must match
// theirs.
constexpr SDL_GameControllerButton buttonOf[padInputCount] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,       SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START,   SDL_CONTROLLER_BUTTON_BACK,
};

// Device indices shift as joysticks come and go, so the index is looked up from the lasting
// instance id just before use; -1 where no device has it.
int deviceOf(const SdlApi& sdl, SDL_JoystickID instance) {
    for (int device = 0; device < sdl.NumJoysticks(); ++device)
        if (sdl.JoystickGetDeviceInstanceID(device) == instance)
            return device;
    return -1;
}

} // namespace

VirtualPad::VirtualPad(Kind kind) : kind_(kind), sdl_(sdlApi()), virtual_(sdlVirtualApi()) {
    // SDL counts the starts of a subsystem: the destructor gives back just this one, and only if
    // it succeeded.
    subsystem_ =
        sdl_ != nullptr && virtual_ != nullptr && sdl_->InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    plugIn();
}

VirtualPad::~VirtualPad() {
    unplug();
    if (subsystem_)
        sdl_->QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::plugIn() {
    if (!subsystem_ || plugged())
        return;
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    const bool controller = kind_ == Kind::GameController;
    description.type = controller ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    if (!controller)
        description.name = unmappedName;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // SDL keeps this pointer for update(), so the pad must stay at its address while plugged in.
    description.userdata = this;
    description.Update = &VirtualPad::update;
    const int device = virtual_->JoystickAttachVirtualEx(&description);
    if (device >= 0)
        instance_ = sdl_->JoystickGetDeviceInstanceID(device);
}

void VirtualPad::unplug() {
    if (!plugged())
        return;
    virtual_->JoystickDetachVirtual(deviceOf(*sdl_, instance_));
    instance_ = -1;
}

void VirtualPad::update(void* pad) {
    const VirtualPad& self = *static_cast<VirtualPad*>(pad);
    const SdlVirtualApi& sdl = *self.virtual_;
    SDL_Joystick* joystick = sdl.JoystickFromInstanceID(self.instance_);
    const auto now = std::chrono::steady_clock::now();
    // A timed press needs no release call: with a deadline at 50 ms, an update at 49 still holds
    // the button and one at 50 lets go, unless held_ keeps it down.
    for (std::size_t input = 0; input < padInputCount; ++input)
        sdl.JoystickSetVirtualButton(joystick, buttonOf[input],
                                     self.held_[input] || now < self.pressedUntil_[input]);
    sdl.JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, self.stickY_);
}
