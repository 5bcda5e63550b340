// A parent-death signal covers the case no cleanup code sees: the test process crashing.
#include "ChildProcess.h"

#include "Deadlines.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

void dieWithTestProcess(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool waitForLine(QProcess& process, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine())
        if (process.state() == QProcess::NotRunning ||
            !process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    return true;
}

void stopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(Deadlines::programTimeoutMs);
}
