#include "GameApplication.h"

#include "AppIcon.h"
#include "DisplayCheck.h"
#include "GameState.h"
#include "GameWindows.h"
#include "KeyboardBackend.h"
#include "cdkeyboard.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int runGame(const char* programPath, const std::function<void(GameParts&)>& hook) {
    if (const std::string reason = missingDisplayReason(); !reason.empty()) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        return 1;
    }

    // The field repaints a few small rectangles 50 times a second. Through shared memory each one
    // would first wait for the X server to finish reading the last (a round trip, and a wake-up
    // of three threads); sent over the connection they need no wait. Whoever sets the variable
    // keeps their choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // The game takes no command line: Qt sees the program's name only.
    int argc = 1;
    char* argv[] = {const_cast<char*>(programPath), nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("myacheboy"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(app_icon::image())));
    // Only the main window ends the game; the others are merely hidden when closed.
    QApplication::setQuitOnLastWindowClosed(false);

    GameState state;
    KeyboardBackend backend;
    cdkeyboard Keyboard(&backend.library());
    GameWindows windows(state, Keyboard);
    if (!backend.seesKeysOfOtherPrograms())
        windows.Form1.showFocusOnlyKeysNotice();

    if (hook) {
        GameParts parts{state, Keyboard, windows};
        hook(parts);
    }
    windows.Form1.show();
    return QApplication::exec();
}
