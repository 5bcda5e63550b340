// Programs the tests start: they die with the test process, however it ends, and stop on request.
#pragma once

class QProcess;

// Call before start(): the child gets SIGKILL when the test process goes away.
void dieWithTestProcess(QProcess& process);

// Waits until the child has written a whole line to its stdout; false if it ended or the time ran
// out first.
bool waitForLine(QProcess& process, int timeoutMs);

// Kills a running child and reaps it.
void stopProcess(QProcess& process);
