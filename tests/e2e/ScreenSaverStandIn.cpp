#include "ScreenSaverStandIn.h"

#include <QDBusMessage>
#include <QTimer>

bool ScreenSaverStandIn::start(QDBusConnection bus) {
    callerWatcher_.setConnection(bus);
    callerWatcher_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&callerWatcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& caller) {
                // A caller of before the last clear() may still be reported.
                if (!callers_.contains(caller))
                    return;
                calls_ << QStringLiteral("%1 left").arg(caller);
                callerWatcher_.removeWatchedService(caller);
            });
    return bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this,
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
}

void ScreenSaverStandIn::clear() {
    calls_.clear();
    for (const QString& caller : std::as_const(callers_))
        callerWatcher_.removeWatchedService(caller);
    callers_.clear();
    lastCookie_ = 0;
    replyDelayMs_ = 0;
}

uint ScreenSaverStandIn::Inhibit(const QString& applicationName, const QString& reason) {
    noteCaller();
    const uint cookie = ++lastCookie_;
    calls_ << QStringLiteral("Inhibit %1: %2 = %3").arg(applicationName, reason).arg(cookie);
    if (replyDelayMs_ > 0) {
        setDelayedReply(true);
        QTimer::singleShot(
            replyDelayMs_, this,
            [bus = connection(), reply = message().createReply(cookie)] { bus.send(reply); });
    }
    return cookie;
}

void ScreenSaverStandIn::UnInhibit(uint cookie) {
    noteCaller();
    calls_ << QStringLiteral("UnInhibit %1").arg(cookie);
}

void ScreenSaverStandIn::noteCaller() {
    const QString caller = message().service();
    if (callers_.contains(caller))
        return;
    callers_ << caller;
    callerWatcher_.addWatchedService(caller);
}
