// The server sends a raw event for every key press and release of its keyboards, to every client
// that asked for them on the root window, whichever window has the focus and (since XInput 2.1)
// whether or not another client has grabbed the keyboard. Events are only read when the states
// are: the ones that came during a pause of the GUI thread are all taken in by the first read
// after it. A key map asked for from time to time, its answer taken a read or two later, sets
// right any key whose release was lost; a read after a long pause waits for a fresh key map.
#include "X11RawKeySource.h"

#include <QSocketNotifier>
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
// How long a lost release can keep a key held, and a lost press keep it released.
constexpr auto keymapAgeWhileHeld = 50ms;
constexpr auto keymapAgeWhileReleased = 1s;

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

// XInput 2.1 or later delivers raw events during other clients' grabs too; 2.0 only without one,
// which the key maps make up for.
bool hasXInput2(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_input_id);
    if (extension == nullptr || !extension->present || !hasGenericEvents(connection))
        return false;
    xcb_input_xi_query_version_reply_t* version = xcb_input_xi_query_version_reply(
        connection, xcb_input_xi_query_version(connection, 2, 2), nullptr);
    const bool usable = version != nullptr && version->major_version >= 2;
    std::free(version);
    return usable;
}

bool selectRawKeys(xcb_connection_t* connection, xcb_window_t root) {
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_input_xi_select_events_checked(connection, root, 1, &mask.head));
    std::free(error);
    return error == nullptr;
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
        const xcb_window_t root = rootOfScreen(connection, screen);
        if (root != XCB_WINDOW_NONE && selectRawKeys(connection, root)) {
            const std::uint8_t opcode =
                xcb_get_extension_data(connection, &xcb_input_id)->major_opcode;
            return std::unique_ptr<X11RawKeySource>(new X11RawKeySource(connection, opcode));
        }
    }
    xcb_disconnect(connection);
    return nullptr;
}

X11RawKeySource::X11RawKeySource(xcb_connection_t* connection, std::uint8_t inputOpcode)
    : connection_(connection), inputOpcode_(inputOpcode),
      notifier_(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection),
                                                  QSocketNotifier::Read)) {
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readPending(); });
}

X11RawKeySource::~X11RawKeySource() {
    notifier_.reset();
    xcb_disconnect(connection_);
}

bool X11RawKeySource::readKeyStates(KeyStates& states) {
    const Clock::time_point now = Clock::now();
    readPending();
    if (now - lastRead_ > pauseBeforeFreshKeymap) {
        if (!tracker_.keymapPending())
            askKeymap(now);
        takeKeymapAnswer(true);
    } else if (!tracker_.keymapPending() &&
               now - lastAsked_ >=
                   (tracker_.anyKeyDown() ? keymapAgeWhileHeld : keymapAgeWhileReleased)) {
        askKeymap(now);
    }
    lastRead_ = now;
    if (xcb_connection_has_error(connection_) != 0)
        return false;
    tracker_.keyStates(states);
    return true;
}

void X11RawKeySource::readPending() {
    takeEvents(true);
    if (tracker_.keymapPending())
        takeKeymapAnswer(false);
    // A broken connection reads as ready for good: watching it would wake the thread for nothing.
    if (xcb_connection_has_error(connection_) != 0)
        notifier_->setEnabled(false);
}

void X11RawKeySource::takeEvents(bool alsoUnread) {
    while (xcb_generic_event_t* event = alsoUnread ? xcb_poll_for_event(connection_)
                                                   : xcb_poll_for_queued_event(connection_)) {
        if (const auto* key = asRawKey(event, inputOpcode_))
            tracker_.keyEvent(key->detail, key->event_type == XCB_INPUT_RAW_KEY_PRESS,
                              key->full_sequence);
        std::free(event);
    }
}

void X11RawKeySource::askKeymap(Clock::time_point now) {
    keymapRequest_ = xcb_query_keymap(connection_).sequence;
    tracker_.keymapAsked(keymapRequest_);
    xcb_flush(connection_);
    lastAsked_ = now;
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
