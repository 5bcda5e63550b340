// Each program's output goes to a file of its own, read back only to say why it failed to start.
#include "DesktopServices.h"

#include "ChildProcess.h"
#include "Deadlines.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The lines of a program's output told when it fails to start.
constexpr int outputLinesTold = 8;

QString endOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    return lines.mid(std::max<qsizetype>(0, lines.size() - outputLinesTold))
        .join(QLatin1Char('\n'));
}

} // namespace

DesktopServices::~DesktopServices() {
    stop();
}

bool DesktopServices::start(const QProcessEnvironment& environment, QString* error) {
    if (!bus_.start({}, error) || !systemBus_.start({}, error))
        return false;
    connection_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("desktop services"));
    if (!connection_.isConnected()) {
        *error = QStringLiteral("the test could not connect to its session bus");
        return false;
    }
    environment_ = environment;
    environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
    environment_.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBus_.address());
    // Their settings are the defaults, kept in memory, and nothing they write reaches a real home.
    environment_.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment_.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
    QDir().mkpath(folder_.filePath(QStringLiteral("home")));
    return true;
}

void DesktopServices::stop() {
    stopPrograms();
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop services"));
    connection_ = QDBusConnection(QString());
    systemBus_.stop();
    bus_.stop();
}

bool DesktopServices::run(const QString& program, const QStringList& arguments,
                          const std::function<bool()>& ready, QString* error) {
    auto process = std::make_unique<QProcess>();
    const QString output = outputFile(program);
    process->setProcessEnvironment(environment_);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(output);
    dieWithTestProcess(*process);
    process->start(program, arguments);
    QProcess& started = *process;
    programs_.push_back(std::move(process));
    if (QTest::qWaitFor([&] { return started.state() == QProcess::NotRunning || ready(); },
                        Deadlines::serverStartTimeoutMs) &&
        started.state() != QProcess::NotRunning)
        return true;
    *error = program + QStringLiteral(" did not start: ") + endOfFile(output);
    return false;
}

bool DesktopServices::runOwning(const QString& program, const QStringList& arguments,
                                const QString& name, QString* error) {
    ownedNames_ << name;
    return run(
        program, arguments,
        [&] { return connection_.interface()->isServiceRegistered(name).value(); }, error);
}

void DesktopServices::stopPrograms() {
    while (!programs_.empty()) {
        stopProcess(*programs_.back());
        programs_.pop_back();
    }
    // The bus may tell of a killed program's names a moment later.
    if (connection_.isConnected())
        (void)QTest::qWaitFor(
            [&] {
                for (const QString& name : std::as_const(ownedNames_))
                    if (connection_.interface()->isServiceRegistered(name).value())
                        return false;
                return true;
            },
            Deadlines::programTimeoutMs);
    ownedNames_.clear();
}

QString DesktopServices::outputFile(const QString& program) const {
    return folder_.filePath(QFileInfo(program).fileName() + QStringLiteral(".output"));
}
