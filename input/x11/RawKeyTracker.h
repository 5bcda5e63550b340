// Key states kept from the stream of key presses and releases a display server sends, set right
// by whole key maps asked for in the same stream. A key map may release a key whose release never
// came (the server kept it from us while another client held the keyboard), but it presses no key
// but at the first look after listening starts: a press the stream did not bring was typed where
// the game must not see it.
#pragma once

#include "KeymapBits.h"

#include <cstdint>
#include <vector>

class RawKeyTracker {
public:
    // A press or release read from the stream. `sequence` is the number of the last request the
    // server had carried out when it sent the event, as the server stamps every event.
    void keyEvent(std::uint32_t keycode, bool pressed, std::uint32_t sequence);

    enum class KeymapUse { ReleasesOnly, Everything };
    // A key map was asked for with request number `sequence`; its answer is still to come. With
    // `Everything` the answer takes the place of the states, keys held included.
    void keymapAsked(std::uint32_t sequence, KeymapUse use);
    // The answer: the keys that were down when the server carried out the request. The events
    // stamped with that request or a later one happened after it and are applied again on top.
    void keymapAnswered(const KeymapBits& keymap);
    bool keymapPending() const { return pending_; }

    // Every key released, no answer awaited: what is left once the stream stops.
    void clear();

    const KeymapBits& keysDown() const { return down_; }
    bool anyKeyDown() const;

private:
    struct Event {
        std::uint32_t keycode;
        bool pressed;
        std::uint32_t sequence;
    };
    static void apply(KeymapBits& keys, const Event& event);

    KeymapBits down_{};
    bool pending_ = false;
    KeymapUse use_ = KeymapUse::ReleasesOnly;
    std::uint32_t askedWith_ = 0;
    // The states when the key map was asked for, and the events read since, to tell those that
    // came before its request from those after.
    KeymapBits downWhenAsked_{};
    std::vector<Event> sinceAsked_;
};
