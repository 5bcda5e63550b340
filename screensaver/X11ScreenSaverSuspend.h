// Keeps an X server's screen saver (and its power saving) off while a game runs, through the
// MIT-SCREEN-SAVER extension's suspend on the game's own X connection. The server holds the suspend
// whatever the saver's timeout, and drops it when the connection goes, a crash included.
#pragma once

#include "PlayListener.h"

struct xcb_connection_t;

class X11ScreenSaverSuspend : public PlayListener {
public:
    // `connection` may be null (no X connection): then it does nothing, as where the server lacks
    // the extension.
    explicit X11ScreenSaverSuspend(xcb_connection_t* connection);
    X11ScreenSaverSuspend(const X11ScreenSaverSuspend&) = delete;
    X11ScreenSaverSuspend& operator=(const X11ScreenSaverSuspend&) = delete;

    void setPlaying(bool playing) override;

private:
    xcb_connection_t* connection_;
    bool suspended_ = false;
};
