// Keeps the desktop's screen saver off while a game runs, where the session bus has the
// org.freedesktop.ScreenSaver service (KDE, GNOME, Xfce; on Wayland too): Inhibit when a game
// starts or resumes, UnInhibit with its cookie when it stops. Every call is asynchronous, so that a
// slow bus never holds up the game; with no bus or no service nothing happens. A process that dies
// leaves the bus, which has the service release its cookies.
#pragma once

#include "PlayListener.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

class DBusScreenSaverInhibit : public QObject, public PlayListener {
public:
    // `applicationName` and `reason` are what the desktop may show of the inhibition.
    DBusScreenSaverInhibit(const QDBusConnection& bus, QString applicationName, QString reason);

    void setPlaying(bool playing) override;

private:
    void inhibit();
    void uninhibit(uint cookie);

    QDBusConnection bus_;
    QString applicationName_;
    QString reason_;
    bool playing_ = false;
    // An Inhibit call waits for its reply.
    bool inhibiting_ = false;
    std::optional<uint> cookie_;
};
