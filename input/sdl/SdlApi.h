// SDL2's functions that the gamepads are read with, from the library loaded at run time on first
// need: the game starts without it (SDL brings some thirty libraries, 5 ms of loading), and reads
// no pad where it is missing. Each function is in SDL since 2.0.9 at the latest
// (SDL_GameControllerMappingForDeviceIndex; the others since 2.0.6), so every SDL 2 the
// distributions ship will do.
#pragma once

#include "GameText.h"

#include <SDL.h>
#include <optional>

struct SdlApi {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GameControllerEventState) GameControllerEventState;
    decltype(&SDL_JoystickEventState) JoystickEventState;
    decltype(&SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&SDL_NumJoysticks) NumJoysticks;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&SDL_JoystickNameForIndex) JoystickNameForIndex;
    decltype(&SDL_JoystickGetDeviceGUID) JoystickGetDeviceGUID;
    decltype(&SDL_JoystickGetGUIDString) JoystickGetGUIDString;
    decltype(&SDL_IsGameController) IsGameController;
    decltype(&SDL_GameControllerMappingForDeviceIndex) GameControllerMappingForDeviceIndex;
    decltype(&SDL_free) free;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerFromInstanceID) GameControllerFromInstanceID;
    decltype(&SDL_GameControllerGetAttached) GameControllerGetAttached;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetAxis) GameControllerGetAxis;
    decltype(&SDL_GameControllerGetButton) GameControllerGetButton;
};

// Loads the SDL library at `path`, looks up the functions, and sets the hints the game needs
// before any of SDL's subsystems starts. Nothing where the library cannot be loaded (SDL not
// installed: nothing to say); nothing either where it lacks one of the functions, and then one
// line on standard error, in the player's language by `translate`, naming the function.
std::optional<SdlApi> loadSdlApi(const char* path, TranslateText translate);

// The system's SDL, loaded on the first call, which writes the line above if there is one; null
// without it. The library stays loaded for the rest of the process.
const SdlApi* sdlApi(TranslateText translate = untranslatedText);
