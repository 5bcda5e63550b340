// A stand-in for logind (org.freedesktop.login1) on a bus that stands for the system bus, with
// only what xscreensaver's bus bridge will not start without: a lock against sleep, handed out as
// a file descriptor by Manager.Inhibit. Other calls are answered as unknown.
#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>

class LoginManagerStandIn : public QDBusVirtualObject {
public:
    // Connects to the bus at `address` and exports its object; false if it could not.
    bool connect(const QString& address);
    // Takes or gives up logind's name; false if the bus said no.
    bool setPresent(bool present);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection bus_{QString()};
};
