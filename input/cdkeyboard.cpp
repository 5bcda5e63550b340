// The keyboard record's operations. Results are DirectInput status codes that callers may ignore.
#include "cdkeyboard.h"

#include <chrono>
#include <thread>

namespace {

constexpr std::uint32_t eventBufferSize = 16;

// Acquire again after a failed read. A device that keeps reporting a lost input is given up for
// this read rather than spun on.
HRESULT reacquire(DirectInputDevice8& device) {
    HRESULT result = device.Acquire();
    for (int attempt = 1; result == DIERR_INPUTLOST && attempt < maxAcquireAttempts; ++attempt)
        result = device.Acquire();
    return result;
}

} // namespace

cdkeyboard::~cdkeyboard() {
    // The device goes before the root that created it.
    KeyboardDevice.reset();
    InputRoot.reset();
}

HRESULT KeyboardInit(cdkeyboard& k) {
    k.InputRoot.reset();
    const HRESULT created = k.Library
                                ? k.Library->DirectInput8Create(DIRECTINPUT_VERSION, k.InputRoot)
                                : DIERR_DEVICENOTREG;
    if (FAILED(created))
        return created;

    k.KeyboardDevice.reset();
    if (const HRESULT r = k.InputRoot->CreateSysKeyboard(k.KeyboardDevice); FAILED(r))
        return r;
    if (const HRESULT r = k.KeyboardDevice->SetDataFormat(c_dfDIKeyboard); FAILED(r))
        return r;
    if (const HRESULT r =
            k.KeyboardDevice->SetCooperativeLevel(k.Window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
        FAILED(r))
        return r;
    DIPROPDWORD bufferSize;
    bufferSize.dwData = eventBufferSize;
    if (const HRESULT r = k.KeyboardDevice->SetBufferSize(bufferSize); FAILED(r))
        return r;

    const HRESULT acquired = k.KeyboardDevice->Acquire();
    k.EventCount = 0;
    return acquired;
}

HRESULT KeyboardDrainBuffer(cdkeyboard& k) {
    if (!k.KeyboardDevice)
        return DI_OK;
    std::uint32_t count = static_cast<std::uint32_t>(k.Events.size());
    if (FAILED(
            k.KeyboardDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), k.Events.data(), count, 0)))
        reacquire(*k.KeyboardDevice);
    k.EventCount = count;
    return DI_OK;
}

HRESULT KeyboardPoll(cdkeyboard& k) {
    if (!k.KeyboardDevice)
        return DI_OK;
    std::array<std::uint8_t, 256> snapshot{};
    if (FAILED(k.KeyboardDevice->GetDeviceState(static_cast<std::uint32_t>(snapshot.size()),
                                                snapshot.data()))) {
        // The snapshot is all zeros again, whatever a failed read left in it: every key released.
        snapshot.fill(0);
        reacquire(*k.KeyboardDevice);
    }
    for (std::size_t code = 0; code < snapshot.size(); ++code)
        k.Keys[code] = (snapshot[code] & 0x80) != 0;
    return DI_OK;
}

void InputClear(cdkeyboard& k) {
    k.Keys.fill(false);
    k.Buttons8.fill(0);
    k.Buttons32.fill(0);
}

// The counted loops were once long enough for a player to let go of the key just taken; today's
// processors run them in a fraction of that, so the pause also lasts n ms of wall time, and sleeps
// rather than spins for the rest.
std::uint64_t BusyDelay(std::uint16_t n) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(n);
    const std::uint32_t loops = std::uint32_t{n} * 50 + 1;
    volatile std::uint64_t spent = 0;
    for (std::uint32_t outer = 0; outer < loops; ++outer)
        for (std::uint32_t inner = 0; inner < loops; ++inner)
            spent = spent + 1;
    std::this_thread::sleep_until(end);
    return spent;
}
