// The game's SDL loader against stand-in libraries: one with the functions the game reads pads
// with and none of the virtual joysticks' (SDL before 2.24) serves the pads; one that lacks a
// function the game needs serves nothing, and the player is told which function in one line.
#include "SdlApi.h"
#include "SdlPads.h"
#include "StandardErrorCapture.h"

#include <QTest>
#include <dlfcn.h>

namespace {

const SdlApi* standInWithPads(TranslateText translate) {
    static const std::optional<SdlApi> api = loadSdlApi(STAND_IN_SDL, translate);
    return api ? &*api : nullptr;
}

const char* standInLog() {
    void* library = dlopen(STAND_IN_SDL, RTLD_NOW | RTLD_NOLOAD);
    const auto log = library != nullptr
                         ? reinterpret_cast<const char* (*)()>(dlsym(library, "standInSdlLog"))
                         : nullptr;
    return log != nullptr ? log() : "";
}

} // namespace

class SdlLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void whatLoads_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("without virtual joysticks")
            << QByteArray(STAND_IN_SDL) << true << QList<QByteArray>{};
        QTest::newRow("as SDL 2.0.8")
            << QByteArray(STAND_IN_SDL_2_0_8) << false
            << QList<QByteArray>{"В библиотеке SDL 2 нет функции "
                                 "SDL_GameControllerMappingForDeviceIndex: игра идёт "
                                 "без пультов (нужна SDL 2.0.9 или новее)."};
        QTest::newRow("no library")
            << QByteArray("/nonexistent/libSDL2-2.0.so.0") << false << QList<QByteArray>{};
    }
    // SDL not installed is no news; a library the game cannot use is named by what it lacks.
    void whatLoads() {
        QFETCH(QByteArray, path);
        StandardErrorCapture standardError;
        const bool loaded = loadSdlApi(path.constData(), untranslatedText).has_value();
        QTEST(loaded, "loaded");
        QTEST(standardError.lines(), "lines");
    }

    // The pads work through a library without virtual joysticks; SDL has the hints before its
    // subsystem starts, and the pad is closed and the subsystem stopped when the pads go.
    void padsThroughALibraryWithoutVirtualJoysticks() {
        // The rows above loaded it too.
        const qsizetype logBefore = QByteArray(standInLog()).size();
        {
            SdlPads pads(untranslatedText, standInWithPads);
            pads.setListening(true);
            std::array<std::uint8_t, 256> states{};
            pads.addPadStates(states);
            QCOMPARE(states[242], std::uint8_t{0x80});
            QCOMPARE(std::count(states.begin(), states.end(), 0), 255);
            QCOMPARE(pads.openPads(), 1);
        }
        QCOMPARE(QByteArray(standInLog()).mid(logBefore),
                 QByteArray("SetHint SDL_NO_SIGNAL_HANDLERS=1\n"
                            "SetHint SDL_JOYSTICK_HIDAPI=0\n"
                            "InitSubSystem 8192\n"
                            "GameControllerClose\n"
                            "QuitSubSystem 8192\n"));
    }

    // Without the library's functions no pad is read, and the keys work on.
    void noPadsWithoutTheFunctions() {
        SdlPads pads(untranslatedText, [](TranslateText) -> const SdlApi* { return nullptr; });
        pads.setListening(true);
        QVERIFY(!pads.available());
        std::array<std::uint8_t, 256> states{};
        states[30] = 0x80;
        pads.addPadStates(states);
        QCOMPARE(std::count(states.begin(), states.end(), 0), 255);
        QCOMPARE(states[30], std::uint8_t{0x80});
    }
};

QTEST_APPLESS_MAIN(SdlLoaderTest)
#include "test_sdl_loader.moc"
