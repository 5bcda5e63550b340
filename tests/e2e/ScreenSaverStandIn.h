// A stand-in for one of the desktop services that keep the screen on, on a session bus: the
// freedesktop screen saver (as KDE or Xfce has it), GNOME's session manager, mate-screensaver or
// the desktop portal, each on its own connection under its own name, path and interface. It
// answers Inhibit with cookies (or, as the portal, requests) counted from 1, after a delay or with
// a refusal if asked, takes their release, and writes all it sees into a log that several
// stand-ins may share, together with when a caller leaves the bus.
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QStringList>

class ScreenSaverStandIn : public QDBusVirtualObject {
public:
    enum class Kind { FreedesktopScreenSaver, GnomeSessionManager, MateScreenSaver, Portal };

    // Writes into `log`, which must outlive it.
    ScreenSaverStandIn(Kind kind, QStringList& log);

    // Connects to the bus at `address` and exports its object; false if it could not.
    bool connect(const QString& address);
    // Takes or gives up the service's name, as the service starts or is missing; false if the bus
    // said no.
    bool setPresent(bool present);
    void setReplyDelay(int milliseconds) { replyDelayMs_ = milliseconds; }
    // Answers Inhibit with an error, as a session manager that will not take an application.
    void setRefusing(bool refusing) { refusing_ = refusing; }
    // Forgets the callers and the cookies, and answers at once again.
    void clear();

    // Each line starts with the stand-in's label ("freedesktop", "gnome-session", "mate",
    // "portal"): "<label>: Inhibit <arguments> = <cookie or request>", "<label>: refused Inhibit
    // <arguments>", "<label>: <release method> <cookie or request>" and "<label>: <caller> left".
    // A call whose arguments are not the interface's is logged as "<label>: <method> with
    // arguments <signature>" and answered with an error.
    QString label() const;
    // The unique bus name of the first caller, or empty.
    QString firstCaller() const { return callers_.value(0); }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    // Notes the caller, and watches for it to leave the bus.
    void noteCaller(const QDBusMessage& message);
    void answer(const QDBusMessage& reply);

    const Kind kind_;
    QStringList& log_;
    QDBusConnection bus_{QString()};
    QStringList callers_;
    uint lastCookie_ = 0;
    int replyDelayMs_ = 0;
    bool refusing_ = false;
    QDBusServiceWatcher callerWatcher_;
};
