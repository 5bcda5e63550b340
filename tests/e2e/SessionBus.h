// A D-Bus session bus of the test's own, which can start only the services it is given.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SessionBus {
public:
    SessionBus() = default;
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Starts dbus-daemon; `services` name files of the system's session service folder (such as
    // "org.xfce.Xfconf.service"), the only services the bus may start on request.
    bool start(const QStringList& services, QString* error);
    void stop();

    QString address() const { return address_; }

private:
    QProcess process_;
    QTemporaryDir folder_;
    QString address_;
};
