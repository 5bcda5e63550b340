// Asks a window to close as a window manager's close button does, for a display that has none.
#pragma once

#include <QString>

using WindowId = quint32;

// Sends `window` a WM_DELETE_WINDOW client message on the X display `display`; the window's program
// decides what closing means. False, with `error` set, if the message could not be sent.
bool requestWindowClose(const QString& display, WindowId window, QString* error);
