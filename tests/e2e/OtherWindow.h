// A window of another program on the test's display, to take the focus away from the game.
#pragma once

#include "XClient.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

// Starts `process` as a small xmessage window with the class name `name` at the top-left corner,
// and waits until it is mapped; nothing if it did not appear in time.
std::optional<WindowId> startOtherWindow(XClient& x, const QProcessEnvironment& environment,
                                         QProcess& process, const QString& name);
