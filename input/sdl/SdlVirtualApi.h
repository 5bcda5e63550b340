// SDL's virtual joysticks, for the pads the tests make: SDL has them since 2.0.14, and
// SDL_JoystickAttachVirtualEx since 2.24. The game never needs them, so they are looked up apart
// from its own functions (SdlApi.h).
#pragma once

#include <SDL.h>

struct SdlVirtualApi {
    decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx;
    decltype(&SDL_JoystickDetachVirtual) JoystickDetachVirtual;
    decltype(&SDL_JoystickFromInstanceID) JoystickFromInstanceID;
    decltype(&SDL_JoystickSetVirtualButton) JoystickSetVirtualButton;
    decltype(&SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis;
};

// From the system's SDL, looked up on the first call; null where the library or one of these
// functions is missing. Says nothing: a test then skips.
const SdlVirtualApi* sdlVirtualApi();
