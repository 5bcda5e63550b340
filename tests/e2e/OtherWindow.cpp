#include "OtherWindow.h"

#include "ChildProcess.h"
#include "Deadlines.h"

#include <QTest>

std::optional<WindowId> startOtherWindow(XClient& x, const QProcessEnvironment& environment,
                                         QProcess& process, const QString& name) {
    process.setProcessEnvironment(environment);
    dieWithTestProcess(process);
    process.start(QStringLiteral("xmessage"),
                  {QStringLiteral("-name"), name, QStringLiteral("-geometry"),
                   QStringLiteral("+0+0"), QStringLiteral("another program")});
    std::optional<WindowId> window;
    // A window that never comes leaves the answer empty.
    (void)QTest::qWaitFor(
        [&] {
            const auto found = x.run(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--classname"), name});
            if (found && !found->trimmed().isEmpty())
                window = found->trimmed().split('\n').first().toUInt();
            return window.has_value();
        },
        Deadlines::windowTimeoutMs);
    return window;
}
