// In a Wayland session a game on the xcb platform talks to XWayland, whose key states (raw events
// and key map alike) change only while one of its X windows has the focus. They stay the source
// there all the same: each read is current, with no dispatching, and it sees keys while any X
// program is in front, where the windows' key events see them only while the game is. But it is not
// the whole keyboard, so the player is told, as where only the game's own windows see keys.
#include "KeyboardBackend.h"

#include "KeyEventSource.h"
#include "X11KeymapSource.h"
#include "X11RawKeySource.h"

#include <QProcessEnvironment>

namespace {

std::unique_ptr<KeyStateSource> makeSource(xcb_connection_t* x11) {
    if (x11 != nullptr) {
        if (auto rawKeys = X11RawKeySource::open())
            return rawKeys;
        return std::make_unique<X11KeymapSource>(x11);
    }
    return std::make_unique<KeyEventSource>();
}

} // namespace

KeyboardBackend::KeyboardBackend(xcb_connection_t* x11)
    : source_(makeSource(x11)),
      systemWide_(dynamic_cast<KeyEventSource*>(source_.get()) == nullptr &&
                  !isWaylandSession(QProcessEnvironment::systemEnvironment())),
      library_(*source_) {}

KeyboardBackend::~KeyboardBackend() = default;

std::uint64_t KeyboardBackend::rawKeyEventsReceived() {
    auto* rawKeys = dynamic_cast<X11RawKeySource*>(source_.get());
    return rawKeys != nullptr ? rawKeys->keyEventsReceived() : 0;
}

bool KeyboardBackend::isWaylandSession(const QProcessEnvironment& environment) {
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}
