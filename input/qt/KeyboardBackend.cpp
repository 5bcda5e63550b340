#include "KeyboardBackend.h"

#include "KeyEventSource.h"
#include "X11KeymapSource.h"
#include "X11RawKeySource.h"

namespace {

std::unique_ptr<KeyStateSource> makeSource() {
    if (xcb_connection_t* connection = X11KeymapSource::applicationConnection()) {
        if (auto rawKeys = X11RawKeySource::open())
            return rawKeys;
        return std::make_unique<X11KeymapSource>(connection);
    }
    return std::make_unique<KeyEventSource>();
}

} // namespace

KeyboardBackend::KeyboardBackend()
    : source_(makeSource()), systemWide_(dynamic_cast<KeyEventSource*>(source_.get()) == nullptr),
      library_(*source_) {}

KeyboardBackend::~KeyboardBackend() = default;
