#include "KeyboardBackend.h"

#include "KeyEventSource.h"
#include "X11KeymapSource.h"

namespace {

std::unique_ptr<KeyStateSource> makeSource() {
    if (xcb_connection_t* connection = X11KeymapSource::applicationConnection())
        return std::make_unique<X11KeymapSource>(connection);
    return std::make_unique<KeyEventSource>();
}

} // namespace

KeyboardBackend::KeyboardBackend()
    : source_(makeSource()), systemWide_(dynamic_cast<X11KeymapSource*>(source_.get()) != nullptr),
      library_(*source_) {}

KeyboardBackend::~KeyboardBackend() = default;
