// Key states of the whole X display kept from XInput 2 raw key events, on a connection of the
// keyboard's own: a read costs no round trip to the server and wakes none of Qt's threads, and,
// like the key map, it sees keys whatever window has the focus and takes nothing from other
// programs.
#pragma once

#include "KeyStateSource.h"
#include "RawKeyTracker.h"

#include <QObject>
#include <chrono>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

class X11RawKeySource : public QObject, public KeyStateSource {
public:
    // A source on a new connection to the display named by DISPLAY, or null where that cannot be
    // opened or its server has no XInput 2.
    static std::unique_ptr<X11RawKeySource> open();
    ~X11RawKeySource() override;

    bool readKeyStates(KeyStates& states) override;

private:
    using Clock = std::chrono::steady_clock;

    X11RawKeySource(xcb_connection_t* connection, std::uint8_t inputOpcode);
    // Takes in whatever the server has sent, without waiting.
    void readPending();
    // Takes in the events that are already read from the connection, or also those waiting on it.
    void takeEvents(bool alsoUnread);
    void askKeymap(Clock::time_point now);
    // Takes in the answer to the key map asked for, if it is there or `wait`.
    void takeKeymapAnswer(bool wait);

    xcb_connection_t* connection_;
    std::uint8_t inputOpcode_;
    RawKeyTracker tracker_;
    unsigned keymapRequest_ = 0;
    Clock::time_point lastRead_{};
    Clock::time_point lastAsked_{};
    // Reads the events that come while nobody polls, so they never pile up in the server.
    std::unique_ptr<QSocketNotifier> notifier_;
};
