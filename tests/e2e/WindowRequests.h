// Asks for what a person asks of a window through the window manager: to close it (the close
// button) and to maximise or restore it (the maximise button).
#pragma once

#include "WindowId.h"

#include <QString>

// Sends `window` a WM_DELETE_WINDOW client message on the X display `display`; the window's program
// decides what closing means. False, with `error` set, if the message could not be sent.
bool requestWindowClose(const QString& display, WindowId window, QString* error);

// Asks the window manager of `display`, as a user's click would, to maximise `window` or to restore
// it; the manager decides whether it does. False, with `error` set, if the request was not sent.
bool requestMaximised(const QString& display, WindowId window, bool maximised, QString* error);
