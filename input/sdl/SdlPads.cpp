// SDL is asked for nothing but its joystick and game-controller subsystems. It is never left to
// run on its own: it looks for pads and reads them only when the keyboard is polled, so with the
// game stopped nothing of it runs. The library stays loaded and its subsystem started while no
// pad is open: starting it again would cost a search of the devices at each New, and loading it
// again some 5 ms, for nothing read meanwhile either way.
#include "SdlPads.h"

#include "SdlApi.h"
#include "TextArguments.h"

#include <algorithm>
#include <cstdio>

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

SdlPads::SdlPads(TranslateText translate, Loader load) : translate_(translate), load_(load) {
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
        sdl_ = load_(translate_);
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
    // SDL (2.26 at least) reads a joystick as it opens it: a pad opened here counts at this poll.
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
// others wait for a number to come free. A joystick SDL has no mapping for takes none: which of
// its axes and buttons are a stick and face buttons, and where they rest, is anybody's guess (a
// wheel's pedals, a throttle, a keyboard's joystick interface), and one would push the pads
// after it to a number their players did not bind.
void SdlPads::takeNewPads() {
    const int devices = sdl_->NumJoysticks();
    for (int device = 0; device < devices; ++device) {
        const SDL_JoystickID instance = sdl_->JoystickGetDeviceInstanceID(device);
        const auto freeNumber = std::find(pads_.begin(), pads_.end(), noPad);
        if (instance < 0 || freeNumber == pads_.end() || known(instance))
            continue;
        const bool controller = sdl_->IsGameController(device);
        if (controller && sdl_->GameControllerOpen(device) != nullptr) {
            *freeNumber = instance;
            continue;
        }
        if (!controller && !hasMapping(device))
            sayUnmapped(device);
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

// SDL says no game controller too for one it has a mapping for but was told to ignore
// (SDL_GAMECONTROLLER_IGNORE_DEVICES): that one is left alone without a word.
bool SdlPads::hasMapping(int device) const {
    char* mapping = sdl_->GameControllerMappingForDeviceIndex(device);
    sdl_->free(mapping);
    return mapping != nullptr;
}

// The player learns which joystick is not read, and how to make SDL know it, once per kind of
// joystick for the whole run.
void SdlPads::sayUnmapped(int device) {
    char guid[33];
    sdl_->JoystickGetGUIDString(sdl_->JoystickGetDeviceGUID(device), guid, sizeof guid);
    // Since 2.26 SDL keeps a checksum of the name in the GUID's third and fourth bytes, and then
    // matches no joystick to a mapping that has it: with zeros there, as mapping databases write
    // GUIDs, the mapping matches (older SDL has zeros there anyway).
    std::fill_n(guid + 4, 4, '0');
    if (std::find(saidUnmapped_.begin(), saidUnmapped_.end(), guid) != saidUnmapped_.end())
        return;
    saidUnmapped_.emplace_back(guid);
    const char* name = sdl_->JoystickNameForIndex(device);
    const std::string line = withArguments(
        translate_(
            "SdlPads",
            GAME_TEXT("SdlPads",
                      "Джойстик «%1» SDL не знает как пульт, игра его не читает. Опишите его "
                      "SDL в переменной окружения SDL_GAMECONTROLLERCONFIG, например: "
                      "SDL_GAMECONTROLLERCONFIG=\"%2,%1,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,"
                      "dpup:h0.1,dpdown:h0.4,leftx:a0,lefty:a1\" (номера кнопок и осей — его).")),
        {name != nullptr ? name : "?", guid});
    std::fprintf(stderr, "%s\n", line.c_str());
}
