// Another client holding the keyboard grabbed, as a lock screen or a password prompt does: the
// keys typed meanwhile go to it alone.
#pragma once

#include <QByteArray>

struct xcb_connection_t;

class KeyboardGrab {
public:
    // Connects to `display` and grabs its keyboard; active() tells whether that worked.
    explicit KeyboardGrab(const QByteArray& display);
    ~KeyboardGrab();
    KeyboardGrab(const KeyboardGrab&) = delete;
    KeyboardGrab& operator=(const KeyboardGrab&) = delete;

    bool active() const { return active_; }
    // Lets go of the keyboard; the connection stays.
    void release();

private:
    xcb_connection_t* connection_;
    bool active_ = false;
};
