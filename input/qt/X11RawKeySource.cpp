// The server sends a raw event for every key press and release of its keyboards to every client
// that asked for them on the root window, whichever window has the focus. This source announces
// XInput 2.0, whose raw events stop while another client grabs the keyboard (a lock screen, a
// password prompt, a menu); from 2.1 on they would go on. It asks for them only while it listens,
// and then reads them only when the states are read: the ones that came during a pause of the GUI
// thread are all taken in by the first read after it.
//
// Key maps set right what the events miss. The first read after listening starts waits for one
// and takes the keys it shows held. After that a key map only releases keys: while a key is held
// one is asked for at every read, and its answer, taken at the next read, lets go of a key whose
// release came during another client's grab. A read after a long pause waits for a fresh one.
#include "X11RawKeySource.h"

#include "X11KeyNames.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

namespace {

using namespace std::chrono_literals;

// Reads closer together than this are a game's control ticks or a key capture's wait.
constexpr auto pauseBeforeFreshKeymap = 100ms;

xcb_window_t rootOfScreen(xcb_connection_t* connection, int screen) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; roots.rem > 0 && screen > 0; --screen)
        xcb_screen_next(&roots);
    return roots.rem > 0 ? roots.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// XInput 2's events travel as generic events. A server can run without that extension and still
// answer XInput 2's requests, but would then never send a raw key event.
bool hasGenericEvents(xcb_connection_t* connection) {
    static constexpr char name[] = "Generic Event Extension";
    xcb_query_extension_reply_t* extension = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
    const bool present = extension != nullptr && extension->present;
    std::free(extension);
    return present;
}

// Announces XInput 2.0: the server then keeps other clients' grabbed keys from this connection.
bool hasXInput2(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_input_id);
    if (extension == nullptr || !extension->present || !hasGenericEvents(connection))
        return false;
    xcb_input_xi_query_version_reply_t* version = xcb_input_xi_query_version_reply(
        connection, xcb_input_xi_query_version(connection, 2, 0), nullptr);
    const bool usable = version != nullptr && version->major_version >= 2;
    std::free(version);
    return usable;
}

// Errors come back as events, which are passed over as any other event that is not a raw key.
void sendRawKeySelection(xcb_connection_t* connection, xcb_window_t root, bool wanted) {
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           wanted ? XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
                  : 0U};
    xcb_input_xi_select_events(connection, root, 1, &mask.head);
}

// Whether the event is a raw key press or release of the input extension with this opcode.
const xcb_input_raw_key_press_event_t* asRawKey(const xcb_generic_event_t* event,
                                                std::uint8_t inputOpcode) {
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC)
        return nullptr;
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    if (generic->extension != inputOpcode || (generic->event_type != XCB_INPUT_RAW_KEY_PRESS &&
                                              generic->event_type != XCB_INPUT_RAW_KEY_RELEASE))
        return nullptr;
    return reinterpret_cast<const xcb_input_raw_key_press_event_t*>(event);
}

} // namespace

std::unique_ptr<X11RawKeySource> X11RawKeySource::open() {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection) == 0 && hasXInput2(connection)) {
        if (const xcb_window_t root = rootOfScreen(connection, screen); root != XCB_WINDOW_NONE) {
            const std::uint8_t opcode =
                xcb_get_extension_data(connection, &xcb_input_id)->major_opcode;
            return std::unique_ptr<X11RawKeySource>(new X11RawKeySource(
                connection, root, opcode, keycodeScanCodesOfServer(connection)));
        }
    }
    xcb_disconnect(connection);
    return nullptr;
}

X11RawKeySource::X11RawKeySource(xcb_connection_t* connection, std::uint32_t root,
                                 std::uint8_t inputOpcode, const KeycodeScanCodes& scanCodes)
    : connection_(connection), root_(root), inputOpcode_(inputOpcode), scanCodes_(scanCodes) {}

X11RawKeySource::~X11RawKeySource() {
    xcb_disconnect(connection_);
}

void X11RawKeySource::setListening(bool listening) {
    if (listening == listening_)
        return;
    listening_ = listening;
    sendRawKeySelection(connection_, root_, listening);
    if (listening) {
        xcb_flush(connection_);
        firstLook_ = true;
    } else {
        dropEverythingSent();
        tracker_.clear();
    }
}

bool X11RawKeySource::readKeyStates(KeyStates& states) {
    states.fill(0);
    if (!listening_)
        return xcb_connection_has_error(connection_) == 0;
    const Clock::time_point now = Clock::now();
    takeEvents(true);
    if (tracker_.keymapPending())
        takeKeymapAnswer(false);
    if (firstLook_) {
        askKeymap(RawKeyTracker::KeymapUse::Everything);
        takeKeymapAnswer(true);
        firstLook_ = false;
    } else if (now - lastRead_ > pauseBeforeFreshKeymap) {
        askKeymap(RawKeyTracker::KeymapUse::ReleasesOnly);
        takeKeymapAnswer(true);
    } else if (!tracker_.keymapPending() && tracker_.anyKeyDown()) {
        askKeymap(RawKeyTracker::KeymapUse::ReleasesOnly);
    }
    lastRead_ = now;
    if (xcb_connection_has_error(connection_) != 0)
        return false;
    keyStatesOfKeymap(tracker_.keysDown(), scanCodes_, states);
    return true;
}

std::uint64_t X11RawKeySource::keyEventsReceived() {
    takeEvents(true);
    return keyEventsReceived_;
}

void X11RawKeySource::takeEvents(bool alsoUnread) {
    while (xcb_generic_event_t* event = alsoUnread ? xcb_poll_for_event(connection_)
                                                   : xcb_poll_for_queued_event(connection_)) {
        if (const auto* key = asRawKey(event, inputOpcode_)) {
            ++keyEventsReceived_;
            if (listening_)
                tracker_.keyEvent(key->detail, key->event_type == XCB_INPUT_RAW_KEY_PRESS,
                                  key->full_sequence);
        }
        std::free(event);
    }
}

// An answer still awaited is dropped: the new request's answer is the fresher one.
void X11RawKeySource::askKeymap(RawKeyTracker::KeymapUse use) {
    if (tracker_.keymapPending())
        xcb_discard_reply(connection_, keymapRequest_);
    keymapRequest_ = xcb_query_keymap(connection_).sequence;
    tracker_.keymapAsked(keymapRequest_, use);
    xcb_flush(connection_);
}

void X11RawKeySource::takeKeymapAnswer(bool wait) {
    xcb_query_keymap_reply_t* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (wait) {
        reply = xcb_query_keymap_reply(connection_, {keymapRequest_}, &error);
    } else if (xcb_poll_for_reply(connection_, keymapRequest_, reinterpret_cast<void**>(&reply),
                                  &error) == 0) {
        return;
    }
    std::free(error);
    // Events read along with the answer come first: those sent before it are already in it.
    takeEvents(false);
    // A key map that cannot be had reads as no key down, as a failed read of any keyboard does.
    KeymapBits keymap{};
    if (reply != nullptr)
        std::copy(std::begin(reply->keys), std::end(reply->keys), keymap.begin());
    std::free(reply);
    tracker_.keymapAnswered(keymap);
}

// After the selection is taken back, the events it brought until then are read and dropped, so
// that nothing of them stays waiting on the connection while the game does not listen.
void X11RawKeySource::dropEverythingSent() {
    if (tracker_.keymapPending())
        xcb_discard_reply(connection_, keymapRequest_);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    takeEvents(true);
}
