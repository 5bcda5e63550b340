// A stand-in for the SDL 2 library, loaded by the tests in its place: the functions the game reads
// pads with, and none of the virtual joysticks'. It has one game controller, instance 7, holding
// its A button, and keeps a log of the calls that set hints and start or stop subsystems. Built
// with MYACHEBOY_LACK_MAPPING_FOR_DEVICE_INDEX it lacks SDL_GameControllerMappingForDeviceIndex, as
// SDL before 2.0.9 does.
#include <SDL.h>

#include <cstring>
#include <string>

namespace {

constexpr SDL_JoystickID instance = 7;
bool controllerOpen = false;
// Only its address is handed out.
int controller;
std::string calls;

SDL_GameController* theController() {
    return reinterpret_cast<SDL_GameController*>(&controller);
}

} // namespace

extern "C" {

// The calls so far, each followed by a line break.
const char* standInSdlLog() {
    return calls.c_str();
}

SDL_bool SDL_SetHint(const char* name, const char* value) {
    calls += std::string("SetHint ") + name + '=' + value + '\n';
    return SDL_TRUE;
}
int SDL_InitSubSystem(Uint32 flags) {
    calls += "InitSubSystem " + std::to_string(flags) + '\n';
    return 0;
}
void SDL_QuitSubSystem(Uint32 flags) {
    calls += "QuitSubSystem " + std::to_string(flags) + '\n';
}
int SDL_GameControllerEventState(int state) {
    return state;
}
int SDL_JoystickEventState(int state) {
    return state;
}
void SDL_GameControllerUpdate() {}
int SDL_NumJoysticks() {
    return 1;
}
SDL_JoystickID SDL_JoystickGetDeviceInstanceID(int device) {
    return device == 0 ? instance : -1;
}
const char* SDL_JoystickNameForIndex(int) {
    return "Stand-in pad";
}
SDL_JoystickGUID SDL_JoystickGetDeviceGUID(int) {
    return SDL_JoystickGUID{};
}
void SDL_JoystickGetGUIDString(SDL_JoystickGUID, char* text, int size) {
    std::strncpy(text, "00000000000000000000000000000000", static_cast<std::size_t>(size));
    text[size - 1] = '\0';
}
SDL_bool SDL_IsGameController(int device) {
    return device == 0 ? SDL_TRUE : SDL_FALSE;
}
#ifndef MYACHEBOY_LACK_MAPPING_FOR_DEVICE_INDEX
char* SDL_GameControllerMappingForDeviceIndex(int) {
    return nullptr;
}
#endif
void SDL_free(void*) {}
SDL_GameController* SDL_GameControllerOpen(int device) {
    controllerOpen = controllerOpen || device == 0;
    return device == 0 ? theController() : nullptr;
}
SDL_GameController* SDL_GameControllerFromInstanceID(SDL_JoystickID id) {
    return id == instance && controllerOpen ? theController() : nullptr;
}
SDL_bool SDL_GameControllerGetAttached(SDL_GameController*) {
    return SDL_TRUE;
}
void SDL_GameControllerClose(SDL_GameController*) {
    controllerOpen = false;
    calls += "GameControllerClose\n";
}
Sint16 SDL_GameControllerGetAxis(SDL_GameController*, SDL_GameControllerAxis) {
    return 0;
}
Uint8 SDL_GameControllerGetButton(SDL_GameController*, SDL_GameControllerButton button) {
    return button == SDL_CONTROLLER_BUTTON_A ? 1 : 0;
}

} // extern "C"
