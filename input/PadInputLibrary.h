// An input library that adds the gamepads to another library's keyboard: its device answers every
// call as the other's does, and a state read that succeeded gets the pads' states on top.
#pragma once

#include "DirectInput.h"
#include "PadStateSource.h"

class PadInputLibrary : public DirectInputLibrary {
public:
    PadInputLibrary(DirectInputLibrary& keyboard, PadStateSource& pads)
        : keyboard_(keyboard), pads_(pads) {}
    HRESULT DirectInput8Create(std::uint32_t version, std::unique_ptr<DirectInput8>& root) override;

private:
    DirectInputLibrary& keyboard_;
    PadStateSource& pads_;
};
