#include "GameApplication.h"

#include "AppIcon.h"
#include "DisplayCheck.h"
#include "GameState.h"
#include "KeyboardBackend.h"
#include "TForm1.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm6.h"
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
    TForm1 Form1(state, Keyboard);
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
    TForm6 Form6;
    Form1.setSecondaryWindows(Form3, Form4, Form5, Form6);

    if (hook) {
        GameParts parts{state, Keyboard, Form1, Form3, Form4, Form5, Form6};
        hook(parts);
    }
    Form1.show();
    return QApplication::exec();
}
