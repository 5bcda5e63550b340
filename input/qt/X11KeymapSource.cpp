// One xcb_query_keymap round trip per read while listening: a 256-bit map by X key code, turned
// into scan codes. The key map shows keys typed under another client's keyboard grab too; this
// source serves only servers without XInput 2, which leave no way to tell.
#include "X11KeymapSource.h"

#include "KeymapBits.h"
#include "X11KeyNames.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <xcb/xcb.h>

X11KeymapSource::X11KeymapSource(xcb_connection_t* connection)
    : connection_(connection), scanCodes_(keycodeScanCodesOfServer(connection)) {}

bool X11KeymapSource::readKeyStates(KeyStates& states) {
    if (connection_ == nullptr || xcb_connection_has_error(connection_))
        return false;
    if (!listening_) {
        states.fill(0);
        return true;
    }
    xcb_generic_error_t* error = nullptr;
    xcb_query_keymap_reply_t* reply =
        xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), &error);
    std::free(error);
    if (reply == nullptr)
        return false;
    KeymapBits keymap;
    std::copy(std::begin(reply->keys), std::end(reply->keys), keymap.begin());
    std::free(reply);
    keyStatesOfKeymap(keymap, scanCodes_, states);
    return true;
}
