// Start-up and the end of the process.
#include "GameApplication.h"

#include "AppIcon.h"
#include "CommandLine.h"
#include "DBusScreenSaverInhibit.h"
#include "DisplayCheck.h"
#include "GameState.h"
#include "GameTexts.h"
#include "GameTranslations.h"
#include "GameWindows.h"
#include "KeyReadDemand.h"
#include "KeyboardBackend.h"
#include "LanguageChoice.h"
#include "NetworkPlay.h"
#include "PadInputLibrary.h"
#include "RecordingFile.h"
#include "ReplayPlay.h"
#include "SdlPads.h"
#include "X11Connection.h"
#include "X11ScreenSaverSuspend.h"
#include "cdkeyboard.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

namespace {

// Makes the game's own parts, runs the message loop, and takes the parts down again.
int play(const LaunchRequest& request, std::optional<Recording> toReplay,
         const std::function<void(GameParts&)>& hook) {
    // Made first, so that it outlives every match written into it.
    RecordingFile recording;
    if (QString reason;
        !request.recordPath.isEmpty() && !recording.open(request.recordPath, reason)) {
        std::fprintf(stderr, "%s\n",
                     gameText("GameApplication", "Не удаётся писать в %1: %2")
                         .arg(request.recordPath, reason)
                         .toLocal8Bit()
                         .constData());
        return 2;
    }
    GameState state;
    KeyboardBackend backend(applicationX11Connection());
    SdlPads pads(translatedText);
    PadInputLibrary keyboardAndPads(backend.library(), pads);
    cdkeyboard Keyboard(&keyboardAndPads);
    KeyReadDemand keyReads;
    keyReads.addListener(backend.listener());
    keyReads.addListener(pads);
    // Pads and computer players make no input that would keep the screen on: while a game runs,
    // the game does. The application's name is the desktop entry's.
    X11ScreenSaverSuspend screenSaverSuspend(applicationX11Connection());
    DBusScreenSaverInhibit screenSaverInhibit(
        QDBusConnection::sessionBus(), QString::fromUtf8(gameTitle),
        QApplication::applicationName(), gameText("GameApplication", "Идёт игра"));
    GameWindows windows(state, Keyboard, keyReads, recording.isOpen() ? &recording : nullptr);
    windows.Form1.plays().addListener(screenSaverSuspend);
    windows.Form1.plays().addListener(screenSaverInhibit);
    if (!backend.seesKeysOfOtherPrograms())
        windows.Form1.showFocusOnlyKeysNotice();

    // A network game, when asked for; made after the windows, so that it goes before them.
    std::unique_ptr<NetworkPlay> network;
    if (request.network) {
        NetworkPlay::Options options = *request.network;
        options.recording = recording.isOpen() ? &recording : nullptr;
        network =
            std::make_unique<NetworkPlay>(options, windows.Form1, windows.local, state, Keyboard);
    }
    std::unique_ptr<ReplayPlay> replay;
    if (toReplay)
        replay = std::make_unique<ReplayPlay>(std::move(*toReplay), windows.Form1);

    if (hook) {
        GameParts parts{state, Keyboard, backend, pads, windows, network.get()};
        hook(parts);
    }
    windows.Form1.show();
    if (network)
        network->start();
    if (replay)
        replay->start();
    return QApplication::exec();
}

} // namespace

int runGame(int argc, char** argv, const std::function<void(GameParts&)>& hook) {
    GameTranslations translations(wantedLanguages(localeVariablesOfEnvironment()));
    // The game reads its own command line: Qt sees the program's name only.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // The command line is read before the display is looked for, so that --help and a fault in the
    // arguments need none; the texts are the player's language already. A start with no arguments,
    // the usual one, spends nothing on it.
    std::variant<LaunchRequest, int> request = LaunchRequest{};
    std::optional<Recording> toReplay;
    if (argc > 1) {
        QCoreApplication reading(qtArgc, qtArgv);
        translations.install();
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        request = readCommandLine(arguments);
        // A recording to replay is read before any window: a file refused ends the program here.
        if (const auto* asked = std::get_if<LaunchRequest>(&request);
            asked && !asked->replayPath.isEmpty()) {
            QString fault;
            toReplay = readRecordingFile(asked->replayPath, fault);
            if (!toReplay) {
                std::fprintf(stderr, "%s\n",
                             gameText("GameApplication", "Запись %1 не читается: %2")
                                 .arg(asked->replayPath, fault)
                                 .toLocal8Bit()
                                 .constData());
                return 2;
            }
        }
    }
    if (const int* exitCode = std::get_if<int>(&request))
        return *exitCode;
    if (const QString reason = missingDisplayReason(translations); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
        return 1;
    }

    // The field repaints a few small rectangles 50 times a second. Through shared memory each one
    // would first wait for the X server to finish reading the last (a round trip, and a wake-up
    // of three threads); sent over the connection they need no wait. Whoever sets the variable
    // keeps their choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(qtArgc, qtArgv);
    translations.install();
    QApplication::setApplicationName(QStringLiteral("myacheboy"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(app_icon::image())));
    // Only the main window ends the game; the others are merely hidden when closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // The scores stand in the menu bar: a desktop's global menu must not take it out of the window.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    const int exitCode = play(std::get<LaunchRequest>(request), std::move(toReplay), hook);
    // Qt 6.4 can deadlock while it closes its Wayland connection (its reading thread waits for a
    // read that never comes; 4 of 60 ends under sway), leaving a process without windows behind.
    // Everything of the game's own is gone by now, so there the process ends without Qt's teardown.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
