// The lock is the read end of a pipe whose write end is closed at once: holding it costs nothing,
// and nothing waits on it.
#include "LoginManagerStandIn.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <unistd.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.login1");
const QString path = QStringLiteral("/org/freedesktop/login1");

} // namespace

bool LoginManagerStandIn::connect(const QString& address) {
    bus_ = QDBusConnection::connectToBus(address, QStringLiteral("login manager stand-in"));
    return bus_.isConnected() && bus_.registerVirtualObject(path, this);
}

bool LoginManagerStandIn::setPresent(bool present) {
    return present ? bus_.registerService(service) : bus_.unregisterService(service);
}

QString LoginManagerStandIn::introspect(const QString&) const {
    return {};
}

bool LoginManagerStandIn::handleMessage(const QDBusMessage& message,
                                        const QDBusConnection& connection) {
    if (message.interface() != QLatin1String("org.freedesktop.login1.Manager") ||
        message.member() != QLatin1String("Inhibit") ||
        message.signature() != QLatin1String("ssss"))
        return false;
    int ends[2];
    if (::pipe(ends) != 0)
        return false;
    ::close(ends[1]);
    // The message holds a duplicate of the descriptor.
    connection.send(message.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[0]))));
    ::close(ends[0]);
    return true;
}
