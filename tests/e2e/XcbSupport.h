// Talking to the X server directly: a connection that closes itself, and atoms by name.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// A connection of its own to `display`; null, with `error` set, if there is none.
XcbConnection connectToDisplay(const QString& display, QString* error);

std::optional<xcb_atom_t> internAtom(xcb_connection_t* connection, const char* name);

// The root window of the connection's first screen.
xcb_window_t rootWindow(xcb_connection_t* connection);
