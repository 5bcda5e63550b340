// A scripted input library for tests: each operation answers what the test set, held keys and
// buffered events are given directly, and every call is recorded in order.
#pragma once

#include "DirectInput.h"
#include "KeyStateSource.h"

#include <chrono>
#include <deque>
#include <string>
#include <vector>

struct FakeDirectInput : DirectInputLibrary {
    HRESULT DirectInput8Create(std::uint32_t version, std::unique_ptr<DirectInput8>& root) override;

    void hold(std::uint8_t scanCode) { keys[scanCode] = 0x80; }
    void release(std::uint8_t scanCode) { keys[scanCode] = 0; }
    // The key reads as held by the next state read only: a press and release between two reads.
    void tap(std::uint8_t scanCode) { tapped[scanCode] = 0x80; }
    // The key reads as held from now until `length` of wall time has passed, as a person presses
    // it, whatever the program does meanwhile.
    void press(std::uint8_t scanCode, std::chrono::milliseconds length) {
        pressedUntil[scanCode] = std::chrono::steady_clock::now() + length;
    }

    // What each operation answers. Acquire and state reads take their answers from the front of
    // their queues and answer DI_OK once a queue is empty.
    HRESULT createResult = DI_OK;
    HRESULT createDeviceResult = DI_OK;
    HRESULT setDataFormatResult = DI_OK;
    HRESULT setCooperativeLevelResult = DI_OK;
    HRESULT setBufferSizeResult = DI_OK;
    std::deque<HRESULT> acquireResults;
    std::deque<HRESULT> stateReadResults;
    HRESULT eventReadResult = DI_OK;

    KeyStates keys{};
    KeyStates tapped{};
    std::array<std::chrono::steady_clock::time_point, 256> pressedUntil{};
    std::vector<DIDEVICEOBJECTDATA> bufferedEvents;

    // What the game asked of it.
    std::vector<std::string> calls;
    std::uint32_t version = 0;
    std::uint32_t cooperativeWindow = 0xFFFFFFFF;
    std::uint32_t cooperativeFlags = 0;
    DIPROPDWORD bufferSizeProperty{};
    std::uint32_t eventElementSize = 0;
    std::uint32_t eventFlags = 0xFFFFFFFF;
};
