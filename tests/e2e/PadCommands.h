// The test build's virtual gamepad, driven by the command responder: "pad plug" plugs it in and
// answers "pad plugged 1" (0 where SDL cannot make it); "pad unplug" unplugs it and answers "pad
// unplugged"; "pad press <input> <milliseconds>" holds
// one of up, down, a, b, x, y, start or back for that long of wall time, as a person's press lasts
// however busy the game is meanwhile, and answers "pad pressed <milliseconds>"; "pad release
// <input>" lets go of it at once and answers "pad released".
#pragma once

#include "VirtualPad.h"

#include <QByteArray>
#include <QList>
#include <memory>

class PadCommands {
public:
    // `words` is the command split at spaces, "pad" first.
    QByteArray answer(const QList<QByteArray>& words);

private:
    QByteArray press(const QByteArray& inputName, const QByteArray& milliseconds);
    QByteArray release(const QByteArray& inputName);

    std::unique_ptr<VirtualPad> pad_;
};
