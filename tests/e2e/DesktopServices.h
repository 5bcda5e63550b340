// A desktop's own services run for real on a session bus of the test's own: programs started with
// the test's display and bus and a home of their own, each ready once it shows it is (by owning its
// name on the bus, say). A second bus stands in for the system bus, which the session managers
// will not start without; what they ask of it (logind, systemd) is missing there, as in a
// container, and they go on without, but for what a test puts there.
#pragma once

#include "SessionBus.h"

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

class DesktopServices {
public:
    DesktopServices() = default;
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Starts the session bus, which starts nothing on request, and the bus standing for the system
    // bus. `environment` is the display's.
    bool start(const QProcessEnvironment& environment, QString* error);
    // Stops every program run, then the buses.
    void stop();

    QString busAddress() const { return bus_.address(); }
    QString systemBusAddress() const { return systemBus_.address(); }
    // The test's own connection to the session bus.
    QDBusConnection bus() const { return connection_; }
    // A folder that lives as long as this, for the services' files.
    QString folder() const { return folder_.path(); }
    // The programs' environment, for a test to add to before running them.
    QProcessEnvironment& environment() { return environment_; }

    // Runs `program` and waits until `ready` holds; false, with why in `error` (the end of the
    // program's output among it), if it ended or the time ran out first.
    bool run(const QString& program, const QStringList& arguments,
             const std::function<bool()>& ready, QString* error);
    // Runs `program` and waits until it owns `name` on the session bus.
    bool runOwning(const QString& program, const QStringList& arguments, const QString& name,
                   QString* error);
    // Stops the programs run, last first, and waits until the names they owned are gone.
    void stopPrograms();
    // The file that `program`'s output, stdout and stderr, goes to.
    QString outputFile(const QString& program) const;

private:
    SessionBus bus_;
    SessionBus systemBus_;
    QDBusConnection connection_{QString()};
    QTemporaryDir folder_;
    QProcessEnvironment environment_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    QStringList ownedNames_;
};
