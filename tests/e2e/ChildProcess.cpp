// A parent-death signal covers the case no cleanup code sees: the test process crashing.
#include "ChildProcess.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

void dieWithTestProcess(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void stopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}
