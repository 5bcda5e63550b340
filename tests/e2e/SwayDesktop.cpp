// sway numbers its containers in the order it makes them, so the oldest window has the lowest id.
#include "SwayDesktop.h"

#include <algorithm>

// Fits the general desktop interface onto a sway session, with sway's container ids as window ids.
// Each window query reads sway's tree afresh, so no answer is cached. start has to succeed before
// any key is sent, because the key sender is made there on top of the running compositor, and stop
// takes the two down in reverse.
bool SwayDesktop::start(QString* error) {
    if (!sway_.start(outputSize, error))
        return false;
    keys_ = std::make_unique<WaylandKeys>(sway_);
    return true;
}

void SwayDesktop::stop() {
    keys_.reset();
    sway_.stop();
}

QProcessEnvironment SwayDesktop::gameEnvironment() const {
    return platform_ == GamePlatform::Wayland ? sway_.waylandEnvironment()
                                              : sway_.xwaylandEnvironment();
}

bool SwayDesktop::tapKeys(const QStringList& keys) {
    return keys_->type(WaylandKeys::tap(keys));
}

bool SwayDesktop::pressLikeAPerson(const QStringList& keys) {
    return keys_->type(WaylandKeys::pressLikeAPerson(keys));
}

void SwayDesktop::startHolding(QProcess& process, const QStringList& keys, int milliseconds) {
    keys_->startTyping(process, WaylandKeys::hold(keys, milliseconds));
}

std::optional<QList<WindowId>> SwayDesktop::windowsOf(qint64 pid) {
    const auto views = sway_.views();
    if (!views)
        return std::nullopt;
    QList<WindowId> windows;
    for (const SwayView& view : *views)
        if (view.pid == pid)
            windows << static_cast<WindowId>(view.id);
    // The tree lists windows by layout; sorting puts the oldest first.
    std::sort(windows.begin(), windows.end());
    return windows;
}

std::optional<WindowId> SwayDesktop::focusedWindow() {
    const auto views = sway_.views();
    if (!views)
        return std::nullopt;
    for (const SwayView& view : *views)
        if (view.focused)
            return static_cast<WindowId>(view.id);
    // Zero says that no visible window has the focus, while an empty result says that the query
    // failed.
    return WindowId(0);
}

bool SwayDesktop::focusWindow(WindowId window) {
    return sway_.command(window, QStringLiteral("focus")) && focusedWindow() == window;
}

bool SwayDesktop::closeWindow(WindowId window) {
    return sway_.command(window, QStringLiteral("kill"));
}

std::optional<SwayView> SwayDesktop::view(WindowId window) {
    const auto views = sway_.views();
    if (!views)
        return std::nullopt;
    // Only visible windows are listed, so a hidden one gives nothing, just like a closed one or a
    // failed query.
    for (const SwayView& view : *views)
        if (view.id == window)
            return view;
    return std::nullopt;
}

std::optional<QRect> SwayDesktop::windowGeometry(WindowId window) {
    const auto shown = view(window);
    if (!shown)
        return std::nullopt;
    return shown->rect;
}

std::optional<QRect> SwayDesktop::fieldOnScreen(WindowId mainWindow, const QRect& reportedField) {
    const auto window = windowGeometry(mainWindow);
    if (!window)
        return std::nullopt;
    // QRect's bottom() is top + height - 1, hence the + 1. A window at 0 with height 768 has
    // bottom 767; a field 740 high then starts at 768 - 740 = 28. Only the size of reportedField
    // is used, not its position.
    return QRect(window->left(), window->bottom() + 1 - reportedField.height(),
                 reportedField.width(), reportedField.height());
}
