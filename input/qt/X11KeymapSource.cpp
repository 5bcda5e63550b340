// One xcb_query_keymap round trip per read: a 256-bit map by X key code, turned into scan codes.
#include "X11KeymapSource.h"

#include "ScanCodes.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

xcb_connection_t* X11KeymapSource::applicationConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool X11KeymapSource::readKeyStates(KeyStates& states) {
    if (connection_ == nullptr || xcb_connection_has_error(connection_))
        return false;
    xcb_generic_error_t* error = nullptr;
    xcb_query_keymap_reply_t* reply =
        xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), &error);
    std::free(error);
    if (reply == nullptr)
        return false;
    states.fill(0);
    for (std::uint32_t keycode = 0; keycode < 256; ++keycode) {
        if ((reply->keys[keycode / 8] & (1U << (keycode % 8))) == 0)
            continue;
        if (const auto scanCode = scanCodeOfXkbKeycode(keycode))
            states[*scanCode] = 0x80;
    }
    std::free(reply);
    return true;
}
