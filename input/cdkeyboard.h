// The keyboard record: 256 key states by scan code and the device they are read from, with the
// operations that open it, read it and pause on it.
#pragma once

#include "DirectInput.h"

#include <array>
#include <cstdint>
#include <memory>

struct cdkeyboard {
    // `library` is the input library found at start; null when none could be loaded, in which case
    // the keyboard never opens and every key reads as released.
    explicit cdkeyboard(DirectInputLibrary* library = nullptr) : Library(library) {}
    ~cdkeyboard();
    cdkeyboard(const cdkeyboard&) = delete;
    cdkeyboard& operator=(const cdkeyboard&) = delete;

    // Buttons8, Buttons32, Window and the drained Events are kept because the keyboard record has
    // them; nothing reads them: the buttons are only cleared, Window stays 0 and the events are
    // only taken out of the device's buffer.
    std::array<std::uint8_t, 8> Buttons8{};
    std::array<bool, 256> Keys{};
    std::array<std::uint8_t, 32> Buttons32{};
    std::unique_ptr<DirectInputDevice8> KeyboardDevice;
    std::unique_ptr<DirectInput8> InputRoot;
    std::uint32_t Window = 0;
    std::uint32_t EventCount = 0;
    std::array<DIDEVICEOBJECTDATA, 16> Events{};
    DirectInputLibrary* Library;
};

// A device that keeps answering DIERR_INPUTLOST is given up after this many Acquire calls.
constexpr int maxAcquireAttempts = 16;

HRESULT KeyboardInit(cdkeyboard& k);
HRESULT KeyboardDrainBuffer(cdkeyboard& k);
HRESULT KeyboardPoll(cdkeyboard& k);
void InputClear(cdkeyboard& k);

// Spins (n * 50 + 1)^2 iterations, then sleeps out whatever is left of n milliseconds; handles no
// messages all along. Returns the iterations spent, so that the count can be checked.
std::uint64_t BusyDelay(std::uint16_t n);
