/*
 * Asks Qt's X11 native interface for the connection, passing null through.
 */
#include "X11Connection.h"

#include <QGuiApplication>

xcb_connection_t* applicationX11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
