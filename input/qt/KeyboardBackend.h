// Chooses where the keyboard record's states come from: the X11 key map where the application has
// an X connection, otherwise the key events of the game's own windows.
#pragma once

#include "KeyStateSource.h"
#include "SnapshotInput.h"

#include <memory>

class QProcessEnvironment;

class KeyboardBackend {
public:
    // Call once the application object exists.
    KeyboardBackend();
    ~KeyboardBackend();

    DirectInputLibrary& library() { return library_; }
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
