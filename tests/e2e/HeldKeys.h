// Keys held down on the test's display for as long as the object lives, as a player holds them.
#pragma once

#include "XClient.h"

#include <QStringList>

class HeldKeys {
public:
    // Presses the keys (xdotool key names) in order; ok() says whether xdotool did.
    HeldKeys(XClient& x, QStringList keys);
    // Releases them: the display outlives a test function that fails while they are held.
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    bool ok() const { return pressed_; }

private:
    XClient& x_;
    QStringList keys_;
    bool pressed_;
};
