// One round trip for the version and one for the names of the core keyboard's keys and their
// aliases, made once when a source opens.
#include "X11KeyNames.h"

#include "XkbKeyNames.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
// The XKB header names a field `explicit`, which C++ reserves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wkeyword-macro"
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#pragma GCC diagnostic pop

namespace {

// xcb allocates replies with malloc, so the unique_ptrs below must release them with free, not
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// XKB names fill a fixed four-byte field that need not end in a zero, so all four bytes are copied
// rather than read as a C string.
XkbKeyName keyName(const char (&text)[4]) {
    XkbKeyName name;
    std::copy(std::begin(text), std::end(text), name.begin());
    return name;
}

bool hasXkb(xcb_connection_t* connection) {
    // This reply belongs to xcb's cache for the connection and must not be freed, hence the plain
    // pointer.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (extension == nullptr || !extension->present)
        return false;
    // XKB requires this version exchange before its other requests. With no error pointer passed,
    // a failure shows only as a null reply.
    const std::unique_ptr<xcb_xkb_use_extension_reply_t, FreeReply> version(
        xcb_xkb_use_extension_reply(
            connection,
            xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
            nullptr));
    return version != nullptr && version->supported;
}

} // namespace

KeycodeScanCodes keycodeScanCodesOfServer(xcb_connection_t* connection) {
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || !hasXkb(connection))
        return evdevKeycodeScanCodes();
    constexpr std::uint32_t wanted =
        XCB_XKB_NAME_DETAIL_KEY_NAMES | XCB_XKB_NAME_DETAIL_KEY_ALIASES;
    const std::unique_ptr<xcb_xkb_get_names_reply_t, FreeReply> reply(xcb_xkb_get_names_reply(
        connection, xcb_xkb_get_names(connection, XCB_XKB_ID_USE_CORE_KBD, wanted), nullptr));
    // Unpacking sets only the parts flagged in which, so without both flags the pointers read
    // below would stay null.
    if (reply == nullptr || (reply->which & wanted) != wanted)
        return evdevKeycodeScanCodes();
    // The list has a variable layout, walked by the reply's counts. The pointers set in values
    // lead into the reply's own memory, so reply must live until the names are copied.
    xcb_xkb_get_names_value_list_t values{};
    xcb_xkb_get_names_value_list_unpack(xcb_xkb_get_names_value_list(reply.get()), reply->nTypes,
                                        reply->indicators, reply->virtualMods, reply->groupNames,
                                        reply->nKeys, reply->nKeyAliases, reply->nRadioGroups,
                                        reply->which, &values);

    // Indexed by key code; codes the server does not name keep an all-zero name. The 256 bound
    // guards the array: with firstKey 8, the last index taken is 247, for code 255.
    std::array<XkbKeyName, 256> names{};
    for (int index = 0; index < reply->nKeys && reply->firstKey + index < 256; ++index)
        names[static_cast<std::size_t>(reply->firstKey + index)] =
            keyName(values.keyNames[index].name);
    std::vector<XkbKeyAlias> aliases;
    for (int index = 0; index < reply->nKeyAliases; ++index)
        aliases.push_back(
            {keyName(values.keyAliases[index].real), keyName(values.keyAliases[index].alias)});
    return keycodeScanCodesOfXkbNames(names, aliases);
}
