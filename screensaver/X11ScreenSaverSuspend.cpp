#include "X11ScreenSaverSuspend.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

namespace {

bool hasScreenSaverExtension(xcb_connection_t* connection) {
    if (connection == nullptr || xcb_connection_has_error(connection))
        return false;
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_screensaver_id);
    return extension != nullptr && extension->present;
}

} // namespace

X11ScreenSaverSuspend::X11ScreenSaverSuspend(xcb_connection_t* connection)
    : connection_(hasScreenSaverExtension(connection) ? connection : nullptr) {}

void X11ScreenSaverSuspend::setPlaying(bool playing) {
    if (connection_ == nullptr || playing == suspended_ || xcb_connection_has_error(connection_))
        return;
    suspended_ = playing;
    xcb_screensaver_suspend(connection_, playing ? 1 : 0);
    // Sent now, not whenever Qt next flushes: the timeout may be only seconds away.
    xcb_flush(connection_);
}
