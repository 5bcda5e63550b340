// Where key states come from without an X connection (the window key events), and the message pump.
#include "KeyboardBackend.h"
#include "PumpMessages.h"
#include "X11Connection.h"
#include "cdkeyboard.h"

#include <QKeyEvent>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <thread>

namespace {

constexpr quint32 keycodeOfA = 30 + 8; // X and Wayland key codes are evdev codes plus 8
constexpr quint32 keycodeOfDown = 108 + 8;

void sendKey(QWidget& target, QEvent::Type type, quint32 nativeScanCode, bool autoRepeat = false) {
    QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, nativeScanCode, 0, 0, QString(),
                    autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
}

// A key event as the window system would queue it: `at` ms after the pause began.
struct KeyStep {
    int at;
    QEvent::Type type;
};

void postKey(QWidget& target, QEvent::Type type, quint32 nativeScanCode) {
    QCoreApplication::postEvent(
        &target, new QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, nativeScanCode, 0, 0));
}

// Posts the steps' key events for A from another thread at their times, while the GUI thread
// stands still in a pause as the key capture makes it.
void pauseWhileKeysCome(QWidget& target, const QList<KeyStep>& steps) {
    std::thread person([&target, steps] {
        const auto start = std::chrono::steady_clock::now();
        for (const KeyStep& step : steps) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(step.at));
            postKey(target, step.type, keycodeOfA);
        }
    });
    BusyDelay(400);
    // However late the other thread ran, its last event is in before the pause is over.
    person.join();
}

} // namespace

Q_DECLARE_METATYPE(QList<KeyStep>)

class KeyboardBackendsTest : public QObject {
    Q_OBJECT

private slots:
    void offscreenHasNoX11Connection() {
        QCOMPARE(applicationX11Connection(), nullptr);
        KeyboardBackend backend(applicationX11Connection());
        QVERIFY(!backend.seesKeysOfOtherPrograms());
        cdkeyboard keyboard(&backend.library());
        QCOMPARE(KeyboardInit(keyboard), DI_OK);
    }

    void windowKeyEventsMakeTheSnapshot() {
        KeyboardBackend backend(applicationX11Connection());
        cdkeyboard keyboard(&backend.library());
        KeyboardInit(keyboard);
        QWidget window;
        window.show();

        // Read only while listening; a key pressed before is held once listening starts.
        sendKey(window, QEvent::KeyPress, keycodeOfA);
        KeyboardPoll(keyboard);
        QVERIFY(!keyboard.Keys[30]);
        backend.listener().setListening(true);
        sendKey(window, QEvent::KeyPress, keycodeOfDown);
        KeyboardPoll(keyboard);
        QVERIFY(keyboard.Keys[30] && keyboard.Keys[208]);

        // An auto-repeated release is not the key going up.
        sendKey(window, QEvent::KeyRelease, keycodeOfA, true);
        KeyboardPoll(keyboard);
        QVERIFY(keyboard.Keys[30]);
        sendKey(window, QEvent::KeyRelease, keycodeOfA);
        KeyboardPoll(keyboard);
        QVERIFY(!keyboard.Keys[30]);
        QVERIFY(keyboard.Keys[208]);

        // Losing the focus releases everything: the release would go to another program.
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
        KeyboardPoll(keyboard);
        QVERIFY(!keyboard.Keys[208]);
    }

    // Under XWayland the X key map sees keys only while an X window has the focus: a Wayland
    // session, whichever way it says so, gets the notice.
    void waylandSession_data() {
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<bool>("wayland");
        QTest::newRow("X11 session") << QString() << QStringLiteral("x11") << false;
        QTest::newRow("nothing said") << QString() << QString() << false;
        QTest::newRow("compositor named") << QStringLiteral("wayland-0") << QString() << true;
        QTest::newRow("session type") << QString() << QStringLiteral("wayland") << true;
        QTest::newRow("both") << QStringLiteral("wayland-1") << QStringLiteral("wayland") << true;
        QTest::newRow("text console") << QString() << QStringLiteral("tty") << false;
    }

    void waylandSession() {
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(bool, wayland);
        QProcessEnvironment environment;
        if (!waylandDisplay.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        if (!sessionType.isEmpty())
            environment.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
        QCOMPARE(KeyboardBackend::isWaylandSession(environment), wayland);
    }

    // Key events that came while the GUI thread stood still are in the first poll after the pause.
    void keysThatCameDuringAPause_data() {
        QTest::addColumn<bool>("heldBefore");
        QTest::addColumn<QList<KeyStep>>("during");
        QTest::addColumn<bool>("heldAfter");
        const auto press = QEvent::KeyPress;
        const auto release = QEvent::KeyRelease;
        QTest::newRow("released") << true << QList<KeyStep>{{100, release}} << false;
        QTest::newRow("pressed and released")
            << false << QList<KeyStep>{{50, press}, {250, release}} << false;
        QTest::newRow("pressed") << false << QList<KeyStep>{{100, press}} << true;
        QTest::newRow("released and pressed again")
            << true << QList<KeyStep>{{50, release}, {200, press}} << true;
    }

    void keysThatCameDuringAPause() {
        QFETCH(bool, heldBefore);
        QFETCH(QList<KeyStep>, during);
        QFETCH(bool, heldAfter);
        KeyboardBackend backend(applicationX11Connection());
        backend.listener().setListening(true);
        cdkeyboard keyboard(&backend.library());
        KeyboardInit(keyboard);
        QWidget window;
        if (heldBefore)
            sendKey(window, QEvent::KeyPress, keycodeOfA);
        // As in the key capture: a key is taken after a pump, the states cleared, then the pause.
        PumpMessages();
        KeyboardPoll(keyboard);
        QCOMPARE(keyboard.Keys[30], heldBefore);
        InputClear(keyboard);
        pauseWhileKeysCome(window, during);
        KeyboardPoll(keyboard);
        QCOMPARE(keyboard.Keys[30], heldAfter);
    }

    // Catching up after a pause runs no timer: a control tick or a key capture must not start
    // inside the poll of another.
    void catchingUpRunsNoTimer() {
        KeyboardBackend backend(applicationX11Connection());
        backend.listener().setListening(true);
        cdkeyboard keyboard(&backend.library());
        KeyboardInit(keyboard);
        QWidget window;
        bool fired = false;
        QTimer::singleShot(50, &window, [&fired] { fired = true; });
        pauseWhileKeysCome(window, {{100, QEvent::KeyPress}});
        KeyboardPoll(keyboard);
        QVERIFY(keyboard.Keys[30]);
        QVERIFY(!fired);
        PumpMessages();
        QVERIFY(fired);
    }

    // A poll made while the event loop keeps running, as a control tick's, dispatches nothing: a
    // menu command chosen meanwhile runs after the tick, not inside it.
    void pollInARunningLoopDispatchesNothing() {
        KeyboardBackend backend(applicationX11Connection());
        backend.listener().setListening(true);
        cdkeyboard keyboard(&backend.library());
        KeyboardInit(keyboard);
        QWidget window;
        PumpMessages();
        bool commandRan = false;
        QMetaObject::invokeMethod(
            &window, [&commandRan] { commandRan = true; }, Qt::QueuedConnection);
        postKey(window, QEvent::KeyPress, keycodeOfA);
        KeyboardPoll(keyboard);
        QVERIFY(!commandRan);
        QVERIFY(!keyboard.Keys[30]);
        PumpMessages();
        QVERIFY(commandRan);
    }
};

QTEST_MAIN(KeyboardBackendsTest)
#include "test_keyboard_backends.moc"
