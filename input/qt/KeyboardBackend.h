// Chooses where the keyboard record's states come from: where the application has an X connection,
// the raw key events of XInput 2, or the X11 key map where the server lacks them; otherwise the key
// events of the game's own windows.
#pragma once

#include "KeyStateSource.h"
#include "SnapshotInput.h"

#include <cstdint>
#include <memory>

class QProcessEnvironment;
struct xcb_connection_t;

class KeyboardBackend {
public:
    // `x11` is the application's X connection, null where it has none.
    explicit KeyboardBackend(xcb_connection_t* x11);
    ~KeyboardBackend();

    DirectInputLibrary& library() { return library_; }
    // Where the keys come from, to be told when to listen.
    KeyListener& listener() { return *source_; }
    // How many raw key events the X server has sent the game (0 where it reads none).
    std::uint64_t rawKeyEventsReceived();
    // False where keys are seen only while a window has the focus: the game's own, or under
    // XWayland any X program's.
    bool seesKeysOfOtherPrograms() const { return systemWide_; }

    // Whether the desktop session, as its environment tells, is a Wayland one.
    static bool isWaylandSession(const QProcessEnvironment& environment);

private:
    std::unique_ptr<KeyStateSource> source_;
    bool systemWide_;
    SnapshotInputLibrary library_;
};
