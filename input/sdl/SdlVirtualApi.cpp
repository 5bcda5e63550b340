// The same library as the game's (SdlApi.cpp): loading it again only counts one more user.
#include "SdlVirtualApi.h"

#include "SdlSymbols.h"

#include <optional>

namespace {

// Fills a table of SDL's virtual-joystick functions by name and gives it out whole or not at all,
// since a user such as VirtualPad checks the table's pointer and then calls through its members
// unchecked.
std::optional<SdlVirtualApi> load() {
    void* library = dlopen(systemSdlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    SdlSymbols symbols(library);
    SdlVirtualApi api{};
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickAttachVirtualEx);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickDetachVirtual);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickFromInstanceID);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickSetVirtualButton);
    MYACHEBOY_SDL_RESOLVE(symbols, api, JoystickSetVirtualAxis);
    if (symbols.missing() != nullptr)
        return std::nullopt;
    return api;
}

} // namespace

const SdlVirtualApi* sdlVirtualApi() {
    // A failed load is kept too: later calls return null without trying again.
    static const std::optional<SdlVirtualApi> api = load();
    return api ? &*api : nullptr;
}
