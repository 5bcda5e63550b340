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
    apply(event);
    if (pending_)
        sinceAsked_.push_back(event);
}

void RawKeyTracker::keymapAsked(std::uint32_t sequence) {
    pending_ = true;
    askedWith_ = sequence;
    sinceAsked_.clear();
}

void RawKeyTracker::keymapAnswered(const KeymapBits& keymap) {
    down_ = keymap;
    for (const Event& event : sinceAsked_)
        if (stampedAtOrAfter(event.sequence, askedWith_))
            apply(event);
    sinceAsked_.clear();
    pending_ = false;
}

bool RawKeyTracker::anyKeyDown() const {
    return std::any_of(down_.begin(), down_.end(), [](std::uint8_t bits) { return bits != 0; });
}

void RawKeyTracker::apply(const Event& event) {
    if (event.keycode > 255)
        return;
    const auto bit = static_cast<std::uint8_t>(1U << (event.keycode % 8));
    std::uint8_t& byte = down_[event.keycode / 8];
    byte = event.pressed ? static_cast<std::uint8_t>(byte | bit)
                         : static_cast<std::uint8_t>(byte & ~bit);
}
