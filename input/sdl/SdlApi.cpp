// SDL is never unloaded: the sound libraries it brings may have left exit handlers behind. A
// library that lacks a function stays loaded too, unused: it may be such a library all the same.
#include "SdlApi.h"

#include "SdlSymbols.h"
#include "TextArguments.h"

#include <cstdio>
#include <string>

namespace {

void sayMissing(const char* function, TranslateText translateText) {
    const std::string line = withArguments(
        translateText("SdlApi",
                      GAME_TEXT("SdlApi", "В библиотеке SDL 2 нет функции %1: игра идёт без "
                                          "пультов (нужна SDL 2.0.9 или новее).")),
        {function});
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::optional<SdlApi> loadSdlApi(const char* path, TranslateText translateText) {
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    SdlSymbols symbols(library);
    SdlApi api{};
    decltype(&SDL_SetHint) setHint = nullptr;
    symbols.resolve("SDL_SetHint", setHint);
    MYACHEBOY_SDL_RESOLVE(symbols, api, InitSubSystem);
    MYACHEBOY_SDL_RESOLVE(symbols, api, QuitSubSystem);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerEventState);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickEventState);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerUpdate);
    MYACHEBOY_SDL_RESOLVE(symbols, api, NumJoysticks);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickGetDeviceInstanceID);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickNameForIndex);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickGetDeviceGUID);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickGetGUIDString);
    MYACHEBOY_SDL_RESOLVE(symbols, api, IsGameController);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerMappingForDeviceIndex);
    MYACHEBOY_SDL_RESOLVE(symbols, api, free);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerOpen);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerFromInstanceID);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerGetAttached);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerClose);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerGetAxis);
    MYACHEBOY_SDL_RESOLVE(symbols, api, GameControllerGetButton);
    if (symbols.missing() != nullptr) {
        sayMissing(symbols.missing(), translateText);
        return std::nullopt;
    }
    // The game handles its own signals.
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's HIDAPI drivers (since 2.0.9) would open the pads' raw HID nodes and, to set a light
    // or rumble, start a thread; the kernel's input devices serve every pad the game needs.
    setHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    return api;
}

const SdlApi* sdlApi(TranslateText translateText) {
    static const std::optional<SdlApi> api = loadSdlApi(systemSdlLibrary, translateText);
    return api ? &*api : nullptr;
}
