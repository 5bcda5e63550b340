// The snapshot keyboard: acquired once its format is set, it answers each state read from its
// source; a source that cannot be read loses the acquisition, as a DirectInput device does.
#include "SnapshotInput.h"

#include <algorithm>

namespace {

// Calls must come in the order format, Acquire, read. A failed read clears only acquired_, so a
// new Acquire is enough to recover, with no second SetDataFormat.
class SnapshotDevice : public DirectInputDevice8 {
public:
    explicit SnapshotDevice(KeyStateSource& source) : source_(source) {}

    HRESULT SetDataFormat(const DIDATAFORMAT& format) override {
        if (acquired_)
            return DIERR_ACQUIRED;
        if (format.stateSize != c_dfDIKeyboard.stateSize)
            return DIERR_INVALIDPARAM;
        formatSet_ = true;
        return DI_OK;
    }

    HRESULT SetCooperativeLevel(std::uint32_t, std::uint32_t flags) override {
        // Each != is an exclusive or: exactly one flag of each pair must be set.
        // DISCL_NONEXCLUSIVE | DISCL_BACKGROUND passes; neither or both flags of a pair fail.
        const bool oneAccess =
            ((flags & DISCL_EXCLUSIVE) != 0) != ((flags & DISCL_NONEXCLUSIVE) != 0);
        const bool oneScope =
            ((flags & DISCL_FOREGROUND) != 0) != ((flags & DISCL_BACKGROUND) != 0);
        // Only shared background access can be had without a window of our own.
        if (!oneAccess || !oneScope || (flags & (DISCL_EXCLUSIVE | DISCL_FOREGROUND)) != 0)
            return DIERR_INVALIDPARAM;
        return DI_OK;
    }

    HRESULT SetBufferSize(const DIPROPDWORD& property) override {
        if (acquired_)
            return DIERR_ACQUIRED;
        if (property.dwSize != sizeof(DIPROPDWORD) || property.dwHeaderSize != 16 ||
            property.dwHow != DIPH_DEVICE)
            return DIERR_INVALIDPARAM;
        // No storage is set aside: the size only decides whether GetDeviceData answers or reports
        // DIERR_NOTBUFFERED.
        bufferSize_ = property.dwData;
        return DI_OK;
    }

    HRESULT Acquire() override {
        if (!formatSet_)
            return DIERR_INVALIDPARAM;
        // A trial read whose states are thrown away: the device counts as acquired only if its
        // source can be read now.
        KeyStates probe{};
        if (!source_.readKeyStates(probe))
            return DIERR_INPUTLOST;
        acquired_ = true;
        return DI_OK;
    }

    HRESULT GetDeviceState(std::uint32_t size, std::uint8_t* state) override {
        if (!acquired_)
            return DIERR_NOTACQUIRED;
        if (size != c_dfDIKeyboard.stateSize || state == nullptr)
            return DIERR_INVALIDPARAM;
        // Read into a local first, so a failed read leaves the caller's buffer untouched.
        KeyStates states{};
        if (!source_.readKeyStates(states)) {
            // Later reads return DIERR_NOTACQUIRED without asking the source, until Acquire
            // succeeds again.
            acquired_ = false;
            return DIERR_INPUTLOST;
        }
        std::copy(states.begin(), states.end(), state);
        return DI_OK;
    }

    // The sources report states, not a stream of events, so the buffer is always empty.
    HRESULT GetDeviceData(std::uint32_t elementSize, DIDEVICEOBJECTDATA*, std::uint32_t& count,
                          std::uint32_t) override {
        if (!acquired_)
            return DIERR_NOTACQUIRED;
        if (elementSize != sizeof(DIDEVICEOBJECTDATA))
            return DIERR_INVALIDPARAM;
        if (bufferSize_ == 0)
            return DIERR_NOTBUFFERED;
        // count comes in as the room in the caller's array and goes out as the number of events:
        // KeyboardDrainBuffer passes 16 and gets 0 back.
        count = 0;
        return DI_OK;
    }

private:
    KeyStateSource& source_;
    bool formatSet_ = false;
    bool acquired_ = false;
    std::uint32_t bufferSize_ = 0;
};

// Devices take the source's reference and keep no link to this root, so the source must outlive
// both, while the root may go before its devices.
class SnapshotRoot : public DirectInput8 {
public:
    explicit SnapshotRoot(KeyStateSource& source) : source_(source) {}
    HRESULT CreateSysKeyboard(std::unique_ptr<DirectInputDevice8>& device) override {
        device = std::make_unique<SnapshotDevice>(source_);
        return DI_OK;
    }

private:
    KeyStateSource& source_;
};

} // namespace

HRESULT SnapshotInputLibrary::DirectInput8Create(std::uint32_t version,
                                                 std::unique_ptr<DirectInput8>& root) {
    // The version is checked before root is assigned, so a refused call leaves the caller's
    // pointer as it was.
    if (version != DIRECTINPUT_VERSION)
        return DIERR_INVALIDPARAM;
    root = std::make_unique<SnapshotRoot>(source_);
    return DI_OK;
}
