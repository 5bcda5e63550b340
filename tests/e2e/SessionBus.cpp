// The bus's configuration is the session bus's own, but for the service folder: a folder of the
// test's with copies of the few services wanted, so that nothing else (the accessibility bus, for
// one) is started behind the test's back. dbus-daemon prints its address once it listens.
#include "SessionBus.h"

#include "ChildProcess.h"
#include "Deadlines.h"

#include <QDir>
#include <QFile>

namespace {

const QString systemServices = QStringLiteral("/usr/share/dbus-1/services");

QByteArray configuration(const QString& serviceFolder) {
    return R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>)" +
           serviceFolder.toUtf8() + R"(</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

} // namespace

SessionBus::~SessionBus() {
    stop();
}

bool SessionBus::start(const QStringList& services, QString* error) {
    const QString serviceFolder = folder_.filePath(QStringLiteral("services"));
    QDir().mkpath(serviceFolder);
    for (const QString& service : services) {
        if (!QFile::copy(QDir(systemServices).filePath(service),
                         QDir(serviceFolder).filePath(service))) {
            *error = QStringLiteral("no D-Bus service ") + service + QStringLiteral(" in ") +
                     systemServices;
            return false;
        }
    }
    const QString configFile = folder_.filePath(QStringLiteral("session.conf"));
    QFile config(configFile);
    if (!config.open(QIODevice::WriteOnly) || config.write(configuration(serviceFolder)) < 0) {
        *error = QStringLiteral("cannot write ") + configFile;
        return false;
    }
    config.close();

    dieWithTestProcess(process_);
    process_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    QStringLiteral("--config-file=") + configFile});
    if (!waitForLine(process_, Deadlines::serverStartTimeoutMs)) {
        *error = QStringLiteral("dbus-daemon did not start: ") +
                 QString::fromLocal8Bit(process_.readAllStandardError());
        stop();
        return false;
    }
    address_ = QString::fromLatin1(process_.readLine().trimmed());
    return true;
}

void SessionBus::stop() {
    stopProcess(process_);
}
