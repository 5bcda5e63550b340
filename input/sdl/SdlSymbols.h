// Looks SDL's functions up by name in a library loaded at run time, and keeps the name of the
// first one the library lacks.
#pragma once

#include <dlfcn.h>

class SdlSymbols {
public:
    explicit SdlSymbols(void* library) : library_(library) {}

    template <typename Function> void resolve(const char* name, Function& into) {
        into = reinterpret_cast<Function>(dlsym(library_, name));
        if (into == nullptr && missing_ == nullptr)
            missing_ = name;
    }
    // Null while every function asked for was found.
    const char* missing() const { return missing_; }

private:
    void* library_;
    const char* missing_ = nullptr;
};

// Looks up SDL_<name> into the member <name> of `api`.
#define MYACHEBOY_SDL_RESOLVE(symbols, api, name) (symbols).resolve("SDL_" #name, (api).name)

// SDL's run-time name, as its Debian package installs it.
inline constexpr char systemSdlLibrary[] = "libSDL2-2.0.so.0";
