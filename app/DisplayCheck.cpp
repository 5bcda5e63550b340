#include "DisplayCheck.h"

#include "GameTerms.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

std::string missingDisplayReason() {
    // A platform chosen by hand (offscreen, wayland, ...) is Qt's to check.
    if (environmentSet("QT_QPA_PLATFORM") || environmentSet("WAYLAND_DISPLAY"))
        return {};
    if (!environmentSet("DISPLAY"))
        return std::string(gameTitle) +
               ": нет дисплея для окна игры (переменная DISPLAY не задана).";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable)
        return std::string(gameTitle) + ": дисплей " + std::getenv("DISPLAY") + " недоступен.";
    return {};
}
