// The keyboard record of a running game sees keys held while another program's window has the
// focus, as a game for two players at one keyboard needs, and a stopped game sees none: from raw
// key events, and from the key map on a server that cannot send them.
#include "ChildProcess.h"
#include "X11GameTest.h"

#include <QScopeGuard>
#include <QTest>

class KeyboardTest : public X11GameTest {
    Q_OBJECT

private slots:
    void keyHeldInAnotherWindow_data();
    void keyHeldInAnotherWindow();

private:
    // "held" or "released" as the game's keyboard record reads the key, or why there is no answer.
    QString reading(int scanCode);
};

void KeyboardTest::keyHeldInAnotherWindow_data() {
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("scanCode");
    QTest::newRow("letter A") << QStringLiteral("a") << 30;
    QTest::newRow("Down arrow, an extended key") << QStringLiteral("Down") << 208;
}

void KeyboardTest::keyHeldInAnotherWindow() {
    QFETCH(QString, keyName);
    QFETCH(int, scanCode);
    QProcess otherProgram;
    const auto stopOther = qScopeGuard([&] { stopProcess(otherProgram); });
    const auto other = startOtherProgram(otherProgram);
    QVERIFY2(other, "the other program's window did not appear");
    QVERIFY2(focusWindow(*other), "the other program's window did not take the focus");

    QVERIFY2(x().xdotool({QStringLiteral("keydown"), keyName}), qPrintable(xError()));
    // Released whatever happens next: the display outlives this test function.
    const auto release = qScopeGuard([&] { x().xdotool({QStringLiteral("keyup"), keyName}); });
    // No game runs: the game reads no key.
    QTest::qWait(keySettleMs);
    QCOMPARE(reading(scanCode), QStringLiteral("released"));
    // A game starts with the key still held: its first look takes it.
    QVERIFY2(startNewGame(), "the game did not start");
    QTRY_COMPARE_WITH_TIMEOUT(reading(scanCode), QStringLiteral("held"), reactionTimeoutMs);
    QVERIFY2(focusWindow(*other), "the other program's window did not take the focus back");
    QTest::qWait(keySettleMs);
    QCOMPARE(reading(scanCode), QStringLiteral("held"));

    QVERIFY2(x().xdotool({QStringLiteral("keyup"), keyName}), qPrintable(xError()));
    QTRY_COMPARE_WITH_TIMEOUT(reading(scanCode), QStringLiteral("released"), reactionTimeoutMs);
}

QString KeyboardTest::reading(int scanCode) {
    const auto held = game().keyHeld(scanCode);
    if (!held)
        return game().error();
    return *held ? QStringLiteral("held") : QStringLiteral("released");
}

// The same on a server without generic events, which carry XInput 2's: the game reads the key map.
class KeymapKeyboardTest : public KeyboardTest {
    Q_OBJECT

protected:
    QStringList serverArguments() const override {
        return {QStringLiteral("-extension"), QStringLiteral("Generic Event Extension")};
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    KeyboardTest rawEvents;
    KeymapKeyboardTest keymap;
    const int rawFailures = QTest::qExec(&rawEvents, argc, argv);
    return rawFailures + QTest::qExec(&keymap, argc, argv);
}
#include "test_e2e_keyboard.moc"
