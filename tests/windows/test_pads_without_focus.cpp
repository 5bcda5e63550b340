// Gamepads over the keyboard backend of a session with no X connection (Wayland, offscreen), which
// sees keys only while a game window has the focus: the pads are read all the same.
#include "KeyboardBackend.h"
#include "PadInputLibrary.h"
#include "SdlPads.h"
#include "VirtualPad.h"
#include "X11Connection.h"
#include "cdkeyboard.h"

#include <QEvent>
#include <QTest>

class PadsWithoutFocusTest : public QObject {
    Q_OBJECT

private slots:
    void padReadWhileAnotherProgramHasTheFocus() {
        KeyboardBackend backend(applicationX11Connection());
        QVERIFY(!backend.seesKeysOfOtherPrograms());
        SdlPads pads;
        backend.listener().setListening(true);
        pads.setListening(true);
        PadInputLibrary library(backend.library(), pads);
        cdkeyboard keyboard(&library);
        QCOMPARE(KeyboardInit(keyboard), DI_OK);
        VirtualPad pad;
        if (!pad.plugged())
            QSKIP("SDL has no joystick support here");
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);

        pad.hold(PadInput::South);
        pad.setStickY(-32768);
        KeyboardPoll(keyboard);
        KeyboardPoll(keyboard);
        QVERIFY(keyboard.Keys[240] && keyboard.Keys[242]);
        pad.unplug();
        KeyboardPoll(keyboard);
        QVERIFY(!keyboard.Keys[240] && !keyboard.Keys[242]);
    }
};

QTEST_MAIN(PadsWithoutFocusTest)
#include "test_pads_without_focus.moc"
