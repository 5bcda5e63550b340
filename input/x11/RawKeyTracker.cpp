#include "RawKeyTracker.h"

#include <algorithm>

namespace {

// Request numbers wrap around; an event belongs after a request when it is stamped with that
// request or one up to half the number range later.
bool stampedAtOrAfter(std::uint32_t sequence, std::uint32_t request) {
    return static_cast<std::int32_t>(sequence - request) >= 0;
}

} // namespace

void RawKeyTracker::keyEvent(std::uint32_t keycode, bool pressed, std::uint32_t sequence) {
    const Event event{keycode, pressed, sequence};
    apply(down_, event);
    if (pending_)
        sinceAsked_.push_back(event);
}

void RawKeyTracker::keymapAsked(std::uint32_t sequence, KeymapUse use) {
    pending_ = true;
    use_ = use;
    askedWith_ = sequence;
    downWhenAsked_ = down_;
    sinceAsked_.clear();
}

void RawKeyTracker::keymapAnswered(const KeymapBits& keymap) {
    // The states as the events tell them at the moment the server made the map.
    KeymapBits atRequest = downWhenAsked_;
    for (const Event& event : sinceAsked_)
        if (!stampedAtOrAfter(event.sequence, askedWith_))
            apply(atRequest, event);
    if (use_ == KeymapUse::Everything) {
        down_ = keymap;
    } else {
        for (std::size_t byte = 0; byte < down_.size(); ++byte)
            down_[byte] = static_cast<std::uint8_t>(atRequest[byte] & keymap[byte]);
    }
    for (const Event& event : sinceAsked_)
        if (stampedAtOrAfter(event.sequence, askedWith_))
            apply(down_, event);
    sinceAsked_.clear();
    pending_ = false;
}

void RawKeyTracker::clear() {
    down_.fill(0);
    pending_ = false;
    sinceAsked_.clear();
}

bool RawKeyTracker::anyKeyDown() const {
    return std::any_of(down_.begin(), down_.end(), [](std::uint8_t bits) { return bits != 0; });
}

void RawKeyTracker::apply(KeymapBits& keys, const Event& event) {
    if (event.keycode > 255)
        return;
    const auto bit = static_cast<std::uint8_t>(1U << (event.keycode % 8));
    std::uint8_t& byte = keys[event.keycode / 8];
    byte = event.pressed ? static_cast<std::uint8_t>(byte | bit)
                         : static_cast<std::uint8_t>(byte & ~bit);
}
