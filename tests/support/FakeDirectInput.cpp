// The scripted fake's root and device objects, which answer from and report to the library.
#include "FakeDirectInput.h"

#include <algorithm>

namespace {

HRESULT takeFront(std::deque<HRESULT>& results) {
    if (results.empty())
        return DI_OK;
    // Copied before the pop, which destroys the front element. With one failure queued, the first
    // call fails and the next finds the queue empty and succeeds.
    const HRESULT result = results.front();
    results.pop_front();
    return result;
}

// Holds no state of its own: keys, answers and records live in the shared fake, so a test can
// change them between reads and still look at them once the device is gone. The destructor writes
// to the fake too, so the fake must outlive the device.
class FakeDevice : public DirectInputDevice8 {
public:
    explicit FakeDevice(FakeDirectInput& fake) : fake_(fake) {}
    ~FakeDevice() override { fake_.calls.push_back("ReleaseDevice"); }

    HRESULT SetDataFormat(const DIDATAFORMAT& format) override {
        fake_.calls.push_back("SetDataFormat");
        // A format of any other state size is refused whatever answer the test scripted, and 256
        // is also the size that GetDeviceState insists on.
        return format.stateSize == 256 ? fake_.setDataFormatResult : DIERR_INVALIDPARAM;
    }
    HRESULT SetCooperativeLevel(std::uint32_t window, std::uint32_t flags) override {
        fake_.calls.push_back("SetCooperativeLevel");
        fake_.cooperativeWindow = window;
        fake_.cooperativeFlags = flags;
        return fake_.setCooperativeLevelResult;
    }
    HRESULT SetBufferSize(const DIPROPDWORD& property) override {
        fake_.calls.push_back("SetBufferSize");
        fake_.bufferSizeProperty = property;
        return fake_.setBufferSizeResult;
    }
    HRESULT Acquire() override {
        fake_.calls.push_back("Acquire");
        return takeFront(fake_.acquireResults);
    }
    HRESULT GetDeviceState(std::uint32_t size, std::uint8_t* state) override {
        fake_.calls.push_back("GetDeviceState");
        // The queued answer is used up even if the size then proves wrong. A read that fails
        // leaves the caller's buffer untouched and the taps pending.
        const HRESULT result = takeFront(fake_.stateReadResults);
        if (FAILED(result) || size != 256)
            return FAILED(result) ? result : DIERR_INVALIDPARAM;
        const auto now = std::chrono::steady_clock::now();
        // Hold, tap and timed press are joined bit by bit, so a key released with release() still
        // reads 0x80 while its timed press runs. One clock reading judges all the codes at the
        // same moment.
        for (std::size_t code = 0; code < fake_.keys.size(); ++code)
            state[code] =
                fake_.keys[code] | fake_.tapped[code] | (now < fake_.pressedUntil[code] ? 0x80 : 0);
        // Cleared after the copy, so a tap shows in exactly one successful read.
        fake_.tapped.fill(0);
        return result;
    }
    HRESULT GetDeviceData(std::uint32_t elementSize, DIDEVICEOBJECTDATA* events,
                          std::uint32_t& count, std::uint32_t flags) override {
        fake_.calls.push_back("GetDeviceData");
        fake_.eventElementSize = elementSize;
        fake_.eventFlags = flags;
        if (FAILED(fake_.eventReadResult))
            return fake_.eventReadResult;
        // On entry count is the room in events, on return the number delivered. With 3 events
        // buffered and room for 2, the oldest 2 are copied and erased, and the third waits for the
        // next call; an empty buffer gives 0 and DI_OK.
        const auto taken = std::min<std::size_t>(count, fake_.bufferedEvents.size());
        std::copy_n(fake_.bufferedEvents.begin(), taken, events);
        fake_.bufferedEvents.erase(fake_.bufferedEvents.begin(),
                                   fake_.bufferedEvents.begin() + taken);
        count = static_cast<std::uint32_t>(taken);
        return DI_OK;
    }

private:
    FakeDirectInput& fake_;
};

class FakeRoot : public DirectInput8 {
public:
    explicit FakeRoot(FakeDirectInput& fake) : fake_(fake) {}
    ~FakeRoot() override { fake_.calls.push_back("ReleaseRoot"); }

    HRESULT CreateSysKeyboard(std::unique_ptr<DirectInputDevice8>& device) override {
        fake_.calls.push_back("CreateDevice");
        // On failure the caller's pointer is left as it was, and the attempt is still in the call
        // list.
        if (FAILED(fake_.createDeviceResult))
            return fake_.createDeviceResult;
        device = std::make_unique<FakeDevice>(fake_);
        return DI_OK;
    }

private:
    FakeDirectInput& fake_;
};

} // namespace

HRESULT FakeDirectInput::DirectInput8Create(std::uint32_t requestedVersion,
                                            std::unique_ptr<DirectInput8>& root) {
    calls.push_back("DirectInput8Create");
    version = requestedVersion;
    if (FAILED(createResult))
        return createResult;
    // The root refers back to this object, and so does the device it creates, so the fake must
    // stay in place while either exists.
    root = std::make_unique<FakeRoot>(*this);
    return DI_OK;
}
