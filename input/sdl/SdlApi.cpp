// SDL is loaded by its run-time name, as its Debian package installs it. It is never unloaded:
// the sound libraries it brings may have left exit handlers behind.
#include "SdlApi.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <typename Function> bool resolve(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    return into != nullptr;
}

#define MYACHEBOY_RESOLVE(name) resolve(library, "SDL_" #name, api.name)

std::optional<SdlApi> load() {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    SdlApi api{};
    decltype(&SDL_SetHint) setHint = nullptr;
    const bool complete =
        resolve(library, "SDL_SetHint", setHint) && MYACHEBOY_RESOLVE(InitSubSystem) &&
        MYACHEBOY_RESOLVE(QuitSubSystem) && MYACHEBOY_RESOLVE(GameControllerEventState) &&
        MYACHEBOY_RESOLVE(JoystickEventState) && MYACHEBOY_RESOLVE(GameControllerUpdate) &&
        MYACHEBOY_RESOLVE(NumJoysticks) && MYACHEBOY_RESOLVE(JoystickGetDeviceInstanceID) &&
        MYACHEBOY_RESOLVE(IsGameController) && MYACHEBOY_RESOLVE(GameControllerOpen) &&
        MYACHEBOY_RESOLVE(GameControllerFromInstanceID) &&
        MYACHEBOY_RESOLVE(GameControllerGetAttached) && MYACHEBOY_RESOLVE(GameControllerClose) &&
        MYACHEBOY_RESOLVE(GameControllerGetAxis) && MYACHEBOY_RESOLVE(GameControllerGetButton) &&
        MYACHEBOY_RESOLVE(JoystickAttachVirtualEx) && MYACHEBOY_RESOLVE(JoystickDetachVirtual) &&
        MYACHEBOY_RESOLVE(JoystickFromInstanceID) && MYACHEBOY_RESOLVE(JoystickSetVirtualButton) &&
        MYACHEBOY_RESOLVE(JoystickSetVirtualAxis);
    if (!complete)
        return std::nullopt;
    // The game handles its own signals.
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's HIDAPI drivers would open the pads' raw HID nodes and, to set a light or rumble,
    // start a thread; the kernel's input devices serve every pad the game needs.
    setHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    return api;
}

#undef MYACHEBOY_RESOLVE

} // namespace

const SdlApi* sdlApi() {
    static const std::optional<SdlApi> api = load();
    return api ? &*api : nullptr;
}
