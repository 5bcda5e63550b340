// Each message goes through a connection of its own, which is gone by the time the call returns.
#include "WindowRequests.h"

#include "XcbSupport.h"

#include <cstdlib>

namespace {

// A request of the source a pager or taskbar gives: a user's.
constexpr std::uint32_t sourceUser = 2;
// The action that a _NET_WM_STATE message carries in its first data word. Naming add or remove,
// not toggle, makes the result independent of the window's present state.
constexpr std::uint32_t stateRemove = 0;
constexpr std::uint32_t stateAdd = 1;

// The checked form waits for the server's answer, so a bad window id is reported here and the
// server has handled the message before the caller's connection closes.
bool send(xcb_connection_t* connection, xcb_window_t destination, std::uint32_t eventMask,
          const xcb_client_message_event_t& message, QString* error) {
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, destination, eventMask,
                                                          reinterpret_cast<const char*>(&message));
    if (xcb_generic_error_t* failure = xcb_request_check(connection, sent)) {
        *error = QStringLiteral("sending the client message failed with X error %1")
                     .arg(failure->error_code);
        // A null result means success; an error belongs to the caller and is freed once its code
        // has been copied into the text.
        std::free(failure);
        return false;
    }
    return true;
}

xcb_client_message_event_t clientMessage(WindowId window, xcb_atom_t type) {
    // The braces zero the data words that a caller does not fill in. Format 32 makes the data five
    // 32-bit words, which the callers set through data32.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    return message;
}

} // namespace

bool requestWindowClose(const QString& display, WindowId window, QString* error) {
    const XcbConnection connection = connectToDisplay(display, error);
    if (!connection)
        return false;
    const auto protocols = internAtom(connection.get(), "WM_PROTOCOLS");
    const auto deleteWindow = internAtom(connection.get(), "WM_DELETE_WINDOW");
    if (!protocols || !deleteWindow) {
        *error = QStringLiteral("the X server did not name the window manager atoms");
        return false;
    }
    xcb_client_message_event_t message = clientMessage(window, *protocols);
    // A WM_PROTOCOLS message names the actual protocol in its first data word and a timestamp in
    // the second.
    message.data.data32[0] = *deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the X server delivers the event to the client that created the
    // window, whatever events that client selected.
    return send(connection.get(), window, XCB_EVENT_MASK_NO_EVENT, message, error);
}

bool requestMaximised(const QString& display, WindowId window, bool maximised, QString* error) {
    const XcbConnection connection = connectToDisplay(display, error);
    if (!connection)
        return false;
    const auto state = internAtom(connection.get(), "_NET_WM_STATE");
    const auto vertical = internAtom(connection.get(), "_NET_WM_STATE_MAXIMIZED_VERT");
    const auto horizontal = internAtom(connection.get(), "_NET_WM_STATE_MAXIMIZED_HORZ");
    if (!state || !vertical || !horizontal) {
        *error = QStringLiteral("the X server did not name the window state atoms");
        return false;
    }
    xcb_client_message_event_t message = clientMessage(window, *state);
    message.data.data32[0] = maximised ? stateAdd : stateRemove;
    // Both directions travel in one message, so the manager can treat them as a single change and
    // not as two half-maximised steps.
    message.data.data32[1] = *vertical;
    message.data.data32[2] = *horizontal;
    message.data.data32[3] = sourceUser;
    // The message names the window but goes to the root window: a window manager selects
    // substructure redirect there, and these masks make the event reach it.
    return send(connection.get(), rootWindow(connection.get()),
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, message,
                error);
}
