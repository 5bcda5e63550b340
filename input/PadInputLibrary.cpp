// The keyboard with the gamepads merged into its snapshot. The pads are read after the keyboard,
// at each state read, so both keyboard backends and the scripted keyboard of the tests get them.
#include "PadInputLibrary.h"

namespace {

class PadDevice : public DirectInputDevice8 {
public:
    PadDevice(std::unique_ptr<DirectInputDevice8> keyboard, PadStateSource& pads)
        : keyboard_(std::move(keyboard)), pads_(pads) {}

    HRESULT SetDataFormat(const DIDATAFORMAT& format) override {
        return keyboard_->SetDataFormat(format);
    }
    HRESULT SetCooperativeLevel(std::uint32_t window, std::uint32_t flags) override {
        return keyboard_->SetCooperativeLevel(window, flags);
    }
    HRESULT SetBufferSize(const DIPROPDWORD& property) override {
        return keyboard_->SetBufferSize(property);
    }
    HRESULT Acquire() override { return keyboard_->Acquire(); }

    // A failed keyboard read stays a failure: the poll reports every key released, pads too.
    HRESULT GetDeviceState(std::uint32_t size, std::uint8_t* state) override {
        const HRESULT result = keyboard_->GetDeviceState(size, state);
        if (!FAILED(result) && size == c_dfDIKeyboard.stateSize && state != nullptr)
            pads_.addPadStates(std::span<std::uint8_t, 256>(state, 256));
        return result;
    }

    // Pads buffer no events: the buffered ones are the keyboard's.
    HRESULT GetDeviceData(std::uint32_t elementSize, DIDEVICEOBJECTDATA* events,
                          std::uint32_t& count, std::uint32_t flags) override {
        return keyboard_->GetDeviceData(elementSize, events, count, flags);
    }

private:
    std::unique_ptr<DirectInputDevice8> keyboard_;
    PadStateSource& pads_;
};

class PadRoot : public DirectInput8 {
public:
    PadRoot(std::unique_ptr<DirectInput8> keyboard, PadStateSource& pads)
        : keyboard_(std::move(keyboard)), pads_(pads) {}

    HRESULT CreateSysKeyboard(std::unique_ptr<DirectInputDevice8>& device) override {
        std::unique_ptr<DirectInputDevice8> keyboard;
        const HRESULT result = keyboard_->CreateSysKeyboard(keyboard);
        if (!FAILED(result))
            device = std::make_unique<PadDevice>(std::move(keyboard), pads_);
        return result;
    }

private:
    std::unique_ptr<DirectInput8> keyboard_;
    PadStateSource& pads_;
};

} // namespace

HRESULT PadInputLibrary::DirectInput8Create(std::uint32_t version,
                                            std::unique_ptr<DirectInput8>& root) {
    std::unique_ptr<DirectInput8> keyboard;
    const HRESULT result = keyboard_.DirectInput8Create(version, keyboard);
    if (!FAILED(result))
        root = std::make_unique<PadRoot>(std::move(keyboard), pads_);
    return result;
}
