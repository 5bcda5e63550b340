// SDL2's functions that the gamepads use, from the library loaded at run time on first need: the
// game starts without it (SDL brings some thirty libraries, 5 ms of loading), and reads no pad
// where it is missing.
#pragma once

#include <SDL.h>

struct SdlApi {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GameControllerEventState) GameControllerEventState;
    decltype(&SDL_JoystickEventState) JoystickEventState;
    decltype(&SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&SDL_NumJoysticks) NumJoysticks;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&SDL_IsGameController) IsGameController;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerFromInstanceID) GameControllerFromInstanceID;
    decltype(&SDL_GameControllerGetAttached) GameControllerGetAttached;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetAxis) GameControllerGetAxis;
    decltype(&SDL_GameControllerGetButton) GameControllerGetButton;
    // For the virtual pads of the tests.
    decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx;
    decltype(&SDL_JoystickDetachVirtual) JoystickDetachVirtual;
    decltype(&SDL_JoystickFromInstanceID) JoystickFromInstanceID;
    decltype(&SDL_JoystickSetVirtualButton) JoystickSetVirtualButton;
    decltype(&SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis;
};

// Loads SDL on the first call, and sets the hints the game needs before any of its subsystems
// starts; null where the library or one of these functions is missing. The library stays loaded
// for the rest of the process.
const SdlApi* sdlApi();
