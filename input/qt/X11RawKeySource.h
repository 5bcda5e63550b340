// Key states of the whole X display kept from XInput 2 raw key events, on a connection of the
// keyboard's own: a read costs no round trip to the server and wakes none of Qt's threads, and,
// like the key map, it sees keys whatever window has the focus and takes nothing from other
// programs. It asks for the events only while it listens.
#pragma once

#include "KeyStateSource.h"
#include "KeycodeScanCodes.h"
#include "RawKeyTracker.h"

#include <chrono>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

class X11RawKeySource : public KeyStateSource {
public:
    // A source on a new connection to the display named by DISPLAY, or null where that cannot be
    // opened or its server cannot send XInput 2's raw key events.
    static std::unique_ptr<X11RawKeySource> open();
    ~X11RawKeySource() override;

    bool readKeyStates(KeyStates& states) override;
    void setListening(bool listening) override;

    // How many raw key events the server has sent this source, those still waiting on the
    // connection included; for the tests to count. Only those sent while listening are used.
    std::uint64_t keyEventsReceived();

private:
    using Clock = std::chrono::steady_clock;

    X11RawKeySource(xcb_connection_t* connection, std::uint32_t root, std::uint8_t inputOpcode,
                    const KeycodeScanCodes& scanCodes);
    // Takes in the events that are already read from the connection, or also those waiting on it.
    void takeEvents(bool alsoUnread);
    void askKeymap(RawKeyTracker::KeymapUse use);
    // Takes in the answer to the key map asked for, if it is there or `wait`.
    void takeKeymapAnswer(bool wait);
    // Waits until the server has carried out every request sent, then drops what it sent.
    void dropEverythingSent();

    xcb_connection_t* connection_;
    std::uint32_t root_;
    std::uint8_t inputOpcode_;
    KeycodeScanCodes scanCodes_;
    RawKeyTracker tracker_;
    bool listening_ = false;
    bool firstLook_ = false;
    unsigned keymapRequest_ = 0;
    Clock::time_point lastRead_{};
    std::uint64_t keyEventsReceived_ = 0;
};
