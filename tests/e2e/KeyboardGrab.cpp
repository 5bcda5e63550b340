#include "KeyboardGrab.h"

#include <cstdlib>
#include <xcb/xcb.h>

KeyboardGrab::KeyboardGrab(const QByteArray& display)
    : connection_(xcb_connect(display.constData(), nullptr)) {
    if (xcb_connection_has_error(connection_) != 0)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_grab_keyboard_reply_t* grab =
        xcb_grab_keyboard_reply(connection_,
                                xcb_grab_keyboard(connection_, 1, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr);
    active_ = grab != nullptr && grab->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(grab);
}

KeyboardGrab::~KeyboardGrab() {
    xcb_disconnect(connection_);
}

void KeyboardGrab::release() {
    if (!active_)
        return;
    xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
    // Made sure the server has carried it out before the test goes on.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    active_ = false;
}
