// Keeps the desktop's screen saver off while a game runs, by asking the desktop over the session
// bus (on X11 and Wayland alike): an inhibition when a game starts or resumes, released when it
// pauses, ends or quits. Desktops listen on different interfaces, so the game asks them in turn,
// the next only when the last answered with an error (no such service, or a refusal):
//  1. org.freedesktop.ScreenSaver: KDE, Xfce, xscreensaver.
//  2. org.gnome.SessionManager, for idleness: GNOME, whose screen savers take no inhibitions of
//     their own, and MATE, whose session manager has GNOME's name (mate-screensaver hands its
//     inhibitions on to it).
//  3. org.mate.ScreenSaver: mate-screensaver without MATE's session manager.
//  4. The desktop portal's Inhibit: what a sandboxed game, which sees none of the above, may ask.
//     Last, because its backends only forward to one of the above, and answer success even where
//     they found none, or where the session manager refused them a game that has no sandbox's id.
// Every call is asynchronous, so that a slow bus never holds up the game; with no bus nothing
// happens. Each of these services drops what a process held when it leaves the bus, a crash too.
#pragma once

#include "PlayListener.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <optional>

class DBusScreenSaverInhibit : public QObject, public PlayListener {
public:
    // `applicationName` and `reason` are what the desktop may show of the inhibition; a session
    // manager is given `desktopId` (the desktop entry's name) instead of the name, to find the
    // game's entry by.
    DBusScreenSaverInhibit(const QDBusConnection& bus, QString applicationName, QString desktopId,
                           QString reason);

    void setPlaying(bool playing) override;

private:
    // Asks the desktop interface at `index` of the list above.
    void inhibit(std::size_t index);
    void release();

    QDBusConnection bus_;
    QString applicationName_;
    QString desktopId_;
    QString reason_;
    bool playing_ = false;
    // An inhibition asked for waits for its answer.
    bool inhibiting_ = false;
    // What the desktop gave for it: a cookie, or the portal's request to close.
    struct Inhibition {
        std::size_t index;
        QVariant token;
    };
    std::optional<Inhibition> held_;
};
