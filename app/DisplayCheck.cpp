#include "DisplayCheck.h"

#include "GameTerms.h"
#include "GameTranslations.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

QString missingDisplayReason(const GameTranslations& texts) {
    // A platform chosen by hand (offscreen, wayland, ...) is Qt's to check.
    if (environmentSet("QT_QPA_PLATFORM") || environmentSet("WAYLAND_DISPLAY"))
        return {};
    if (!environmentSet("DISPLAY"))
        return texts
            .translate("DisplayCheck",
                       "%1: нет дисплея для окна игры (переменная DISPLAY не задана).")
            .arg(QString::fromUtf8(gameTitle));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable)
        return texts.translate("DisplayCheck", "%1: дисплей %2 недоступен.")
            .arg(QString::fromUtf8(gameTitle), QString::fromLocal8Bit(std::getenv("DISPLAY")));
    return {};
}
