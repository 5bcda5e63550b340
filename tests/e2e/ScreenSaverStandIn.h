// A stand-in for a desktop's org.freedesktop.ScreenSaver on a session bus: it records the calls it
// gets, answers Inhibit with cookies counted from 1 (after a delay, if asked, as a slow desktop
// would), and records when a caller leaves the bus.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>

class ScreenSaverStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Takes the service's name and object on `bus`; false if it could not.
    bool start(QDBusConnection bus);
    void setReplyDelay(int milliseconds) { replyDelayMs_ = milliseconds; }
    // "Inhibit <application>: <reason> = <cookie>", "UnInhibit <cookie>" and "<caller> left", in
    // the order they came.
    QStringList calls() const { return calls_; }
    // The unique bus name of the first caller, or empty.
    QString firstCaller() const { return callers_.value(0); }
    void clear();

public slots:
    uint Inhibit(const QString& applicationName, const QString& reason);
    void UnInhibit(uint cookie);

private:
    // Notes the caller, and watches for it to leave the bus.
    void noteCaller();

    QStringList calls_;
    QStringList callers_;
    uint lastCookie_ = 0;
    int replyDelayMs_ = 0;
    QDBusServiceWatcher callerWatcher_;
};
