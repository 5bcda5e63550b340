#include "DBusScreenSaverInhibit.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

QDBusMessage screenSaverCall(const char* method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QLatin1String(method));
}

} // namespace

DBusScreenSaverInhibit::DBusScreenSaverInhibit(const QDBusConnection& bus, QString applicationName,
                                               QString reason)
    : bus_(bus), applicationName_(std::move(applicationName)), reason_(std::move(reason)) {}

void DBusScreenSaverInhibit::setPlaying(bool playing) {
    playing_ = playing;
    if (playing_ && !cookie_ && !inhibiting_) {
        inhibit();
    } else if (!playing_ && cookie_) {
        uninhibit(*cookie_);
        cookie_.reset();
    }
}

void DBusScreenSaverInhibit::inhibit() {
    if (!bus_.isConnected())
        return;
    QDBusMessage call = screenSaverCall("Inhibit");
    call << applicationName_ << reason_;
    inhibiting_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        inhibiting_ = false;
        const QDBusPendingReply<uint> reply = *watcher;
        // No such service, or it refused: the screen saver is the desktop's as before.
        if (reply.isError())
            return;
        cookie_ = reply.value();
        // The game may have paused or ended while the reply was on its way: then the cookie goes
        // back at once.
        setPlaying(playing_);
    });
}

void DBusScreenSaverInhibit::uninhibit(uint cookie) {
    QDBusMessage call = screenSaverCall("UnInhibit");
    call << cookie;
    // Its reply says nothing worth waiting for.
    bus_.send(call);
}
