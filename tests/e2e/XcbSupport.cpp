// Connections of the tests' own to the X server, and the atoms they name.
#include "XcbSupport.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

XcbConnection connectToDisplay(const QString& display, QString* error) {
    XcbConnection connection(xcb_connect(display.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get())) {
        *error = QStringLiteral("cannot connect to the X display ") + display;
        return nullptr;
    }
    return connection;
}

std::optional<xcb_atom_t> internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    const xcb_atom_t value = reply->atom;
    std::free(reply);
    return value;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}
