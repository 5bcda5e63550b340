// An on-off state that tells its listeners of every change: one report, many followers.
#pragma once

#include <vector>

// `tell` is the listener's member that hears the state.
template <typename Listener, void (Listener::*tell)(bool)> class ChangeReport {
public:
    // The listener must outlive the report; it hears the current state at once.
    void addListener(Listener& listener) {
        listeners_.push_back(&listener);
        (listener.*tell)(on_);
    }

    // Only a change is told: a listener may ask something of the desktop each time.
    void set(bool on) {
        if (on == on_)
            return;
        on_ = on;
        for (Listener* listener : listeners_)
            (listener->*tell)(on_);
    }

    bool on() const { return on_; }

private:
    bool on_ = false;
    std::vector<Listener*> listeners_;
};
