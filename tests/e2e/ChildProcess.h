// Programs the tests start: they die with the test process, however it ends, and stop on request.
#pragma once

class QProcess;

// Call before start(): the child gets SIGKILL when the test process goes away.
void dieWithTestProcess(QProcess& process);

// Kills a running child and reaps it.
void stopProcess(QProcess& process);
