// The message goes through a connection of its own, which is gone by the time the call returns.
#include "CloseRequest.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

std::optional<xcb_atom_t> atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    const xcb_atom_t value = reply->atom;
    std::free(reply);
    return value;
}

} // namespace

bool requestWindowClose(const QString& display, WindowId window, QString* error) {
    const Connection connection(xcb_connect(display.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get())) {
        *error = QStringLiteral("cannot connect to the X display ") + display;
        return false;
    }
    const auto protocols = atom(connection.get(), "WM_PROTOCOLS");
    const auto deleteWindow = atom(connection.get(), "WM_DELETE_WINDOW");
    if (!protocols || !deleteWindow) {
        *error = QStringLiteral("the X server did not name the window manager atoms");
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = *protocols;
    message.data.data32[0] = *deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&message));
    if (xcb_generic_error_t* failure = xcb_request_check(connection.get(), sent)) {
        *error = QStringLiteral("sending the close message failed with X error %1")
                     .arg(failure->error_code);
        std::free(failure);
        return false;
    }
    return true;
}
