#include "DBusScreenSaverInhibit.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <iterator>

namespace {

// How an interface is asked, and what it gives back to release with.
enum class Shape {
    // Inhibit(s application, s reason) -> u cookie; UnInhibit(u cookie).
    ScreenSaver,
    // Inhibit(s desktop id, u window, s reason, u flags) -> u cookie; Uninhibit(u cookie).
    SessionManager,
    // Inhibit(s window, u flags, a{sv} options) -> o request; Close() on the request.
    Portal,
};

struct DesktopInterface {
    const char* service;
    const char* path;
    const char* interface;
    Shape shape;
};

// In the order they are asked; the header says why.
constexpr DesktopInterface desktopInterfaces[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     Shape::ScreenSaver},
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
     Shape::SessionManager},
    {"org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver", Shape::ScreenSaver},
    {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
     "org.freedesktop.portal.Inhibit", Shape::Portal},
};

// The session manager's and the portal's flag for "the session is idle": the screen saver.
constexpr uint idleFlag = 8;

QDBusMessage call(const DesktopInterface& desktop, const char* method) {
    return QDBusMessage::createMethodCall(QLatin1String(desktop.service),
                                          QLatin1String(desktop.path),
                                          QLatin1String(desktop.interface), QLatin1String(method));
}

// The cookie or request in `reply`, or nothing if it holds no such thing.
QVariant tokenOf(const DesktopInterface& desktop, const QDBusMessage& reply) {
    const QVariant token = reply.arguments().value(0);
    const QMetaType wanted = desktop.shape == Shape::Portal ? QMetaType::fromType<QDBusObjectPath>()
                                                            : QMetaType::fromType<uint>();
    return token.metaType() == wanted ? token : QVariant();
}

} // namespace

DBusScreenSaverInhibit::DBusScreenSaverInhibit(const QDBusConnection& bus, QString applicationName,
                                               QString desktopId, QString reason)
    : bus_(bus), applicationName_(std::move(applicationName)), desktopId_(std::move(desktopId)),
      reason_(std::move(reason)) {}

void DBusScreenSaverInhibit::setPlaying(bool playing) {
    playing_ = playing;
    if (playing_ && !held_ && !inhibiting_ && bus_.isConnected())
        inhibit(0);
    else if (!playing_ && held_)
        release();
}

void DBusScreenSaverInhibit::inhibit(std::size_t index) {
    const DesktopInterface& desktop = desktopInterfaces[index];
    QDBusMessage message = call(desktop, "Inhibit");
    switch (desktop.shape) {
    case Shape::ScreenSaver:
        message << applicationName_ << reason_;
        break;
    case Shape::SessionManager:
        // No window: the game's may be none of X11's, and the inhibition is the whole game's.
        message << desktopId_ << 0u << reason_ << idleFlag;
        break;
    case Shape::Portal:
        message << QString() << idleFlag << QVariantMap{{QStringLiteral("reason"), reason_}};
        break;
    }
    inhibiting_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, index] {
        watcher->deleteLater();
        inhibiting_ = false;
        const QVariant token = tokenOf(desktopInterfaces[index], watcher->reply());
        if (!token.isValid()) {
            // Not there, or refused: the next is asked while the game still runs. With none left
            // the screen saver is the desktop's as before.
            if (playing_ && index + 1 < std::size(desktopInterfaces))
                inhibit(index + 1);
            return;
        }
        held_ = Inhibition{index, token};
        // The game may have paused or ended while the answer was on its way: then the inhibition
        // goes back at once.
        setPlaying(playing_);
    });
}

void DBusScreenSaverInhibit::release() {
    const DesktopInterface& desktop = desktopInterfaces[held_->index];
    QDBusMessage message;
    switch (desktop.shape) {
    case Shape::ScreenSaver:
        message = call(desktop, "UnInhibit") << held_->token;
        break;
    case Shape::SessionManager:
        message = call(desktop, "Uninhibit") << held_->token;
        break;
    case Shape::Portal:
        message = QDBusMessage::createMethodCall(
            QLatin1String(desktop.service), held_->token.value<QDBusObjectPath>().path(),
            QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close"));
        break;
    }
    held_.reset();
    // Its reply says nothing worth waiting for.
    bus_.send(message);
}
