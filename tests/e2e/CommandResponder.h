// Answers the end-to-end tests' questions about the running game: one command a line on stdin, one
// answer a line on stdout. It only reads, but for the main window's maximised state, which it sets
// as a window manager would; the one key it reports is the one it is asked about.
#pragma once

#include "GameApplication.h"
#include "PadCommands.h"

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

class CommandResponder : public QObject {
public:
    // Lives as long as the application, which owns it.
    explicit CommandResponder(const GameParts& parts);

private:
    void readInput();
    QByteArray answer(const QByteArray& command);
    QByteArray stateLine();
    QByteArray timersLine();
    QByteArray keyLine(const QByteArray& argument);
    QByteArray settingsLine();
    QByteArray captionsLine();
    QByteArray menuBarLine();
    QByteArray captureLine();
    QByteArray windowLine(bool maximised, int busyMs);
    QByteArray networkLine();
    QByteArray computerLine(const QList<QByteArray>& words);

    GameParts parts_;
    QSocketNotifier notifier_;
    PadCommands pad_;
    QByteArray pending_;
    // Counts the event loop's waits for events.
    int waits_ = 0;
};
