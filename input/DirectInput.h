// The keyboard device interface the game is written against: DirectInput 8's status codes, event
// record and the few operations of its root object and keyboard device that the game relies on.
#pragma once

#include <cstdint>
#include <memory>

using HRESULT = std::int32_t;

constexpr HRESULT DI_OK = 0;
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001EU);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000CU);
constexpr HRESULT DIERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057U);
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154U);
constexpr HRESULT DIERR_NOTBUFFERED = static_cast<HRESULT>(0x80040207U);
constexpr HRESULT DIERR_ACQUIRED = static_cast<HRESULT>(0x800700AAU);
constexpr HRESULT DIERR_GENERIC = static_cast<HRESULT>(0x80004005U);

constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

constexpr std::uint32_t DIRECTINPUT_VERSION = 0x0800;
constexpr std::uint32_t DISCL_EXCLUSIVE = 1;
constexpr std::uint32_t DISCL_NONEXCLUSIVE = 2;
constexpr std::uint32_t DISCL_FOREGROUND = 4;
constexpr std::uint32_t DISCL_BACKGROUND = 8;
constexpr std::uint32_t DIPH_DEVICE = 0;

// One buffered key event, 20 bytes: the scan code, the data (high bit set: key went down), the
// time stamp, the sequence number and an application value.
struct DIDEVICEOBJECTDATA {
    std::uint32_t dwOfs = 0;
    std::uint32_t dwData = 0;
    std::uint32_t dwTimeStamp = 0;
    std::uint32_t dwSequence = 0;
    std::uint32_t uAppData = 0;
};
static_assert(sizeof(DIDEVICEOBJECTDATA) == 20);

// DIPROP_BUFFERSIZE's value: a DIPROPDWORD.
struct DIPROPDWORD {
    std::uint32_t dwSize = sizeof(DIPROPDWORD);
    std::uint32_t dwHeaderSize = 16;
    std::uint32_t dwObj = 0;
    std::uint32_t dwHow = DIPH_DEVICE;
    std::uint32_t dwData = 0;
};
static_assert(sizeof(DIPROPDWORD) == 20);

// The keyboard data format: 256 key objects at offsets 0 to 255, a 256-byte state.
struct DIDATAFORMAT {
    std::uint32_t keyObjects = 256;
    std::uint32_t stateSize = 256;
};
constexpr DIDATAFORMAT c_dfDIKeyboard{};

class DirectInputDevice8 {
public:
    virtual ~DirectInputDevice8() = default;
    virtual HRESULT SetDataFormat(const DIDATAFORMAT& format) = 0;
    virtual HRESULT SetCooperativeLevel(std::uint32_t window, std::uint32_t flags) = 0;
    virtual HRESULT SetBufferSize(const DIPROPDWORD& property) = 0;
    virtual HRESULT Acquire() = 0;
    // Fills `state` (of `size` bytes) with one byte per scan code, high bit set while held.
    virtual HRESULT GetDeviceState(std::uint32_t size, std::uint8_t* state) = 0;
    // Moves up to `count` buffered events into `events`; `count` then says how many.
    virtual HRESULT GetDeviceData(std::uint32_t elementSize, DIDEVICEOBJECTDATA* events,
                                  std::uint32_t& count, std::uint32_t flags) = 0;
};

// The root object: creates the system keyboard device.
class DirectInput8 {
public:
    virtual ~DirectInput8() = default;
    virtual HRESULT CreateSysKeyboard(std::unique_ptr<DirectInputDevice8>& device) = 0;
};

// The input library loaded at start: its one entry creates the root object.
class DirectInputLibrary {
public:
    virtual ~DirectInputLibrary() = default;
    virtual HRESULT DirectInput8Create(std::uint32_t version,
                                       std::unique_ptr<DirectInput8>& root) = 0;
};
