// Key states kept from the stream of key presses and releases a display server sends, set right
// by whole key maps asked for in the same stream: a release that never came (the server kept it
// from us, or it was lost) lasts only until the next key map answer.
#pragma once

#include "KeymapBits.h"

#include <cstdint>
#include <vector>

class RawKeyTracker {
public:
    // A press or release read from the stream. `sequence` is the number of the last request the
    // server had carried out when it sent the event, as the server stamps every event.
    void keyEvent(std::uint32_t keycode, bool pressed, std::uint32_t sequence);

    // A key map was asked for with request number `sequence`; its answer is still to come.
    void keymapAsked(std::uint32_t sequence);
    // The answer: the keys that were down when the server carried out the request. It replaces
    // the states; the events stamped with that request or a later one happened after it and are
    // applied again on top.
    void keymapAnswered(const KeymapBits& keymap);
    bool keymapPending() const { return pending_; }

    void keyStates(KeyStates& states) const { keyStatesOfKeymap(down_, states); }
    bool anyKeyDown() const;

private:
    struct Event {
        std::uint32_t keycode;
        bool pressed;
        std::uint32_t sequence;
    };
    void apply(const Event& event);

    KeymapBits down_{};
    bool pending_ = false;
    std::uint32_t askedWith_ = 0;
    // The events read while an answer is pending, to replay those that came after its request.
    std::vector<Event> sinceAsked_;
};
