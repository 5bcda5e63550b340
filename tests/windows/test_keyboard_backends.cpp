// Where key states come from without an X connection (the window key events), and the message pump.
#include "KeyboardBackend.h"
#include "PumpMessages.h"
#include "X11KeymapSource.h"
#include "cdkeyboard.h"

#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

constexpr quint32 keycodeOfA = 30 + 8; // X and Wayland key codes are evdev codes plus 8
constexpr quint32 keycodeOfDown = 108 + 8;

void sendKey(QWidget& target, QEvent::Type type, quint32 nativeScanCode, bool autoRepeat = false) {
    QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, nativeScanCode, 0, 0, QString(),
                    autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
}

} // namespace

class KeyboardBackendsTest : public QObject {
    Q_OBJECT

private slots:
    void offscreenHasNoX11Connection() {
        QCOMPARE(X11KeymapSource::applicationConnection(), nullptr);
        KeyboardBackend backend;
        QVERIFY(!backend.seesKeysOfOtherPrograms());
        cdkeyboard keyboard(&backend.library());
        QCOMPARE(KeyboardInit(keyboard), DI_OK);
    }

    void windowKeyEventsMakeTheSnapshot() {
        KeyboardBackend backend;
        cdkeyboard keyboard(&backend.library());
        KeyboardInit(keyboard);
        QWidget window;
        window.show();

        sendKey(window, QEvent::KeyPress, keycodeOfA);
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

    void pumpRunsPendingEvents() {
        bool posted = false;
        QMetaObject::invokeMethod(
            this, [&posted] { posted = true; }, Qt::QueuedConnection);
        PumpMessages();
        QVERIFY(posted);

        bool fired = false;
        QTimer::singleShot(0, this, [&fired] { fired = true; });
        QTest::qSleep(5);
        PumpMessages();
        QVERIFY(fired);
    }
};

QTEST_MAIN(KeyboardBackendsTest)
#include "test_keyboard_backends.moc"
