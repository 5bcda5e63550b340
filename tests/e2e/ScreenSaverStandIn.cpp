// The interfaces are the real services' as their introspection shows them on Debian 12
// (xscreensaver, gnome-session, mate-screensaver, xdg-desktop-portal), of which the stand-in has
// just the methods that keep the screen on.
#include "ScreenSaverStandIn.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>

namespace {

// Plays one of four desktop services on a D-Bus bus: the kind picks a row of a constant table, and
// that row decides the object, the method names and the signatures it takes. connect comes first,
// since name registration, replies and the caller watcher all use its connection. Each call then
// arrives in handleMessage, which matches it against the row, notes the sender, checks the
// signature, and logs and answers it. The settings for delay and refusal, the caller list and the
// cookie counter live in the object until clear resets them.
struct Interface {
    const char* label;
    const char* service;
    const char* path;
    const char* interface;
    // The D-Bus type string that the whole argument list must equal: "susu", for one, is string,
    // uint32, string, uint32.
    const char* inhibitSignature;
    // The method that takes the cookie back; none for the portal, whose requests are closed.
    const char* release;
};

// In the order of ScreenSaverStandIn::Kind.
constexpr Interface interfaces[] = {
    {"freedesktop", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
     "org.freedesktop.ScreenSaver", "ss", "UnInhibit"},
    {"gnome-session", "org.gnome.SessionManager", "/org/gnome/SessionManager",
     "org.gnome.SessionManager", "susu", "Uninhibit"},
    {"mate", "org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver", "ss",
     "UnInhibit"},
    {"portal", "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
     "org.freedesktop.portal.Inhibit", "sua{sv}", nullptr},
};

// Serves both to build the request paths handed out and to recognise them when they are closed, so
// the two cannot drift apart.
const QString portalRequests = QStringLiteral("/org/freedesktop/portal/desktop/request/");

// The enumerator's value is the row index: Portal, the fourth, is 3 and picks the last row. A new
// kind needs its row at the same position.
const Interface& interfaceOf(ScreenSaverStandIn::Kind kind) {
    return interfaces[static_cast<int>(kind)];
}

// An argument as the log shows it: an empty text as '', a{sv} as {key: value, …}.
QString shown(const QVariant& argument) {
    // Qt hands over a container such as a{sv} still marshalled in a QDBusArgument, so it has to be
    // cast to a map first. QVariantMap sorts by key, which makes the log text independent of the
    // order the caller sent.
    if (argument.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QVariantMap map = qdbus_cast<QVariantMap>(argument);
        QStringList entries;
        for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
            entries << entry.key() + QStringLiteral(": ") + entry.value().toString();
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (argument.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return argument.value<QDBusObjectPath>().path();
    const QString text = argument.toString();
    return text.isEmpty() ? QStringLiteral("''") : text;
}

QString shownArguments(const QDBusMessage& message) {
    QStringList arguments;
    for (const QVariant& argument : message.arguments())
        arguments << shown(argument);
    return arguments.join(QStringLiteral(", "));
}

} // namespace

// The watcher has no caller to watch yet; noteCaller adds them one by one.
ScreenSaverStandIn::ScreenSaverStandIn(Kind kind, QStringList& log) : kind_(kind), log_(log) {
    callerWatcher_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&callerWatcher_, &QDBusServiceWatcher::serviceUnregistered, this,
                     [this](const QString& caller) {
                         // A caller of before the last clear() may still be reported.
                         if (!callers_.contains(caller))
                             return;
                         log_ << label() + QStringLiteral(": ") + caller + QStringLiteral(" left");
                         // The bus does not give a unique name out again, so the watch has done
                         // its work. The name stays in callers_, and firstCaller still returns it
                         // after the caller has left.
                         callerWatcher_.removeWatchedService(caller);
                     });
}

QString ScreenSaverStandIn::label() const {
    return QLatin1String(interfaceOf(kind_).label);
}

bool ScreenSaverStandIn::connect(const QString& address) {
    const Interface& interface = interfaceOf(kind_);
    bus_ = QDBusConnection::connectToBus(address, QStringLiteral("stand-in ") + label());
    callerWatcher_.setConnection(bus_);
    // The portal's requests are objects below its own.
    return bus_.isConnected() &&
           bus_.registerVirtualObject(QLatin1String(interface.path), this,
                                      interface.release ? QDBusConnection::SingleNode
                                                        : QDBusConnection::SubPath);
}

// Needs connect before it. Only the name changes hands: the object stays exported, and callers and
// cookie count carry on when the name is taken again.
bool ScreenSaverStandIn::setPresent(bool present) {
    const QString service = QLatin1String(interfaceOf(kind_).service);
    return present ? bus_.registerService(service) : bus_.unregisterService(service);
}

// The log and the service name are left as they are. A delayed reply already under way is still
// sent, while the next accepted Inhibit gets cookie 1 again.
void ScreenSaverStandIn::clear() {
    for (const QString& caller : std::as_const(callers_))
        callerWatcher_.removeWatchedService(caller);
    callers_.clear();
    lastCookie_ = 0;
    replyDelayMs_ = 0;
    refusing_ = false;
}

QString ScreenSaverStandIn::introspect(const QString&) const {
    return {};
}

// False tells Qt that the call was not handled here; true means that an answer has been sent or
// scheduled.
bool ScreenSaverStandIn::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    const Interface& interface = interfaceOf(kind_);
    const QString prefix = label() + QStringLiteral(": ");
    // D-Bus lets a caller leave the interface out; such a call does not match.
    const bool onService = message.path() == QLatin1String(interface.path) &&
                           message.interface() == QLatin1String(interface.interface);
    const bool inhibit = onService && message.member() == QLatin1String("Inhibit");
    // A service with a release method takes it on its own object. The portal instead takes Close
    // on the request's path, which is what identifies the request.
    const bool release =
        interface.release
            ? onService && message.member() == QLatin1String(interface.release)
            : message.path().startsWith(portalRequests) &&
                  message.interface() == QLatin1String("org.freedesktop.portal.Request") &&
                  message.member() == QLatin1String("Close");
    if (!inhibit && !release)
        return false;
    // Done before the checks below, so a caller whose arguments are wrong or whose Inhibit is
    // refused is noted and watched as well.
    noteCaller(message);

    const QString signature = QLatin1String(inhibit             ? interface.inhibitSignature
                                            : interface.release ? "u"
                                                                : "");
    if (message.signature() != signature) {
        log_ << prefix + message.member() + QStringLiteral(" with arguments ") +
                    message.signature();
        answer(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                        QStringLiteral("wrong arguments")));
        return true;
    }
    // The cookie is not compared with those given out; the log line, such as "gnome-session:
    // Uninhibit 1", shows which one came back.
    if (release) {
        log_ << prefix + message.member() + QLatin1Char(' ') +
                    (interface.release ? shownArguments(message) : message.path());
        answer(message.createReply());
        return true;
    }
    // Stands before the counter, so a refused Inhibit uses up no cookie, and after the release
    // branch, so releases are still taken while refusing.
    if (refusing_) {
        log_ << prefix + QStringLiteral("refused Inhibit ") + shownArguments(message);
        answer(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                        QStringLiteral("refused")));
        return true;
    }
    // Incremented before use: the first cookie after construction or clear is 1, and for the
    // portal the request path then ends in "/1".
    const uint cookie = ++lastCookie_;
    const QVariant token =
        interface.release
            ? QVariant(cookie)
            : QVariant::fromValue(QDBusObjectPath(portalRequests + QString::number(cookie)));
    // Logged before the answer goes out, so with a reply delay the line is there while the caller
    // is still waiting.
    log_ << prefix + QStringLiteral("Inhibit ") + shownArguments(message) + QStringLiteral(" = ") +
                shown(token);
    answer(message.createReply(token));
    return true;
}

void ScreenSaverStandIn::noteCaller(const QDBusMessage& message) {
    // For a received message this is the sender's unique bus name. Keeping each name once, in
    // order of arrival, gives firstCaller its meaning and one "left" line per caller.
    const QString caller = message.service();
    if (callers_.contains(caller))
        return;
    callers_ << caller;
    callerWatcher_.addWatchedService(caller);
}

void ScreenSaverStandIn::answer(const QDBusMessage& reply) {
    if (replyDelayMs_ == 0) {
        bus_.send(reply);
        return;
    }
    QTimer::singleShot(replyDelayMs_, this, [bus = bus_, reply] { bus.send(reply); });
}
