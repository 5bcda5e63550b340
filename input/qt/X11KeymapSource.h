// Key states of the whole X display, read through Qt's own xcb connection: it sees keys whatever
// window has the focus and takes nothing from other programs.
#pragma once

#include "KeyStateSource.h"
#include "KeycodeScanCodes.h"

struct xcb_connection_t;

class X11KeymapSource : public KeyStateSource {
public:
    // Reads the server's key names: two round trips.
    explicit X11KeymapSource(xcb_connection_t* connection);
    bool readKeyStates(KeyStates& states) override;
    void setListening(bool listening) override { listening_ = listening; }

private:
    xcb_connection_t* connection_;
    KeycodeScanCodes scanCodes_;
    bool listening_ = false;
};
