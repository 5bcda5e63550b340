// What the game hears of keys typed into another program: raw key events only while a game runs
// unpaused, and none while another client holds the keyboard grabbed, as a lock screen or a
// password prompt does; a paddle key let go during such a grab still comes up.
#include "ChildProcess.h"
#include "KeyboardGrab.h"
#include "X11GameTest.h"

#include <QScopeGuard>
#include <QTest>

namespace {
// Four letters, each a press and a release.
const QStringList typedLetters{QStringLiteral("q"), QStringLiteral("w"), QStringLiteral("e"),
                               QStringLiteral("r")};
const QString eventsOfTypedLetters = QStringLiteral("8");
const QString noEvents = QStringLiteral("0");
} // namespace

class KeyPrivacyTest : public X11GameTest {
    Q_OBJECT

private slots:
    void heardOnlyWhilePlaying();
    void nothingHeardDuringAnotherProgramsGrab();
    void keyLetGoDuringAGrabComesUp();

private:
    // Types the letters like a person into the window, or into whoever grabs the keyboard, and
    // returns how many raw key events the game received meanwhile, or why it could not.
    QString eventsWhileTyping(std::optional<WindowId> into);
    // Gives the main window the focus and presses a command's key.
    bool command(const QString& key);
};

QString KeyPrivacyTest::eventsWhileTyping(std::optional<WindowId> into) {
    const auto before = game().rawKeyEvents();
    if (!before)
        return game().error();
    if (into && !focusWindow(*into))
        return QStringLiteral("the window did not take the focus");
    if (!desktop().pressLikeAPerson(typedLetters))
        return xError();
    QTest::qWait(keySettleMs);
    const auto after = game().rawKeyEvents();
    if (!after)
        return game().error();
    return QString::number(*after - *before);
}

bool KeyPrivacyTest::command(const QString& key) {
    return focusWindow(gameWindow()) && desktop().tapKeys({key});
}

void KeyPrivacyTest::heardOnlyWhilePlaying() {
    QProcess otherProgram;
    const auto stopOther = qScopeGuard([&] { stopProcess(otherProgram); });
    const auto other = startOtherProgram(otherProgram);
    QVERIFY2(other, "the other program's window did not appear");

    QCOMPARE(eventsWhileTyping(other), noEvents);
    QVERIFY2(startNewGame(), "the game did not start");
    QCOMPARE(eventsWhileTyping(other), eventsOfTypedLetters);

    QVERIFY2(command(QStringLiteral("F3")), qPrintable(xError()));
    QVERIFY(waitUntilPaused());
    QCOMPARE(eventsWhileTyping(other), noEvents);
    QVERIFY2(command(QStringLiteral("F3")), qPrintable(xError()));
    QVERIFY2(game().waitUntilPlaying(reactionTimeoutMs), "the game did not resume");
    QCOMPARE(eventsWhileTyping(other), eventsOfTypedLetters);

    QVERIFY2(command(QStringLiteral("F4")), qPrintable(xError()));
    QTRY_VERIFY_WITH_TIMEOUT(game().state().value_or(GameSnapshot{}).GameStopped,
                             reactionTimeoutMs);
    QCOMPARE(eventsWhileTyping(other), noEvents);
}

void KeyPrivacyTest::nothingHeardDuringAnotherProgramsGrab() {
    QVERIFY2(startNewGame(), "the game did not start");
    // A paddle key held from before the grab keeps the game asking the server for key maps.
    QVERIFY2(x().xdotool({QStringLiteral("keydown"), QStringLiteral("Down")}),
             qPrintable(xError()));
    const auto release = qScopeGuard([&] {
        x().xdotool({QStringLiteral("keyup"), QStringLiteral("a"), QStringLiteral("Down")});
    });
    QTRY_COMPARE_WITH_TIMEOUT(game().keyHeld(208), std::optional<bool>(true), reactionTimeoutMs);
    {
        KeyboardGrab grab(xserver().display().toLocal8Bit());
        QVERIFY2(grab.active(), "the keyboard could not be grabbed");
        QCOMPARE(eventsWhileTyping(std::nullopt), noEvents);
        // Nor does a key held under the grab read as held, though the key maps show it.
        QVERIFY2(x().xdotool({QStringLiteral("keydown"), QStringLiteral("a")}),
                 qPrintable(xError()));
        QTest::qWait(keySettleMs);
        QCOMPARE(game().keyHeld(30), std::optional<bool>(false));
        QCOMPARE(game().keyHeld(208), std::optional<bool>(true));
        QVERIFY2(
            x().xdotool({QStringLiteral("keyup"), QStringLiteral("a"), QStringLiteral("Down")}),
            qPrintable(xError()));
    }
    // Once the grab is over the game hears the keyboard again.
    QCOMPARE(eventsWhileTyping(gameWindow()), eventsOfTypedLetters);
}

void KeyPrivacyTest::keyLetGoDuringAGrabComesUp() {
    QVERIFY2(startNewGame(), "the game did not start");
    QVERIFY2(x().xdotool({QStringLiteral("keydown"), QStringLiteral("a")}), qPrintable(xError()));
    const auto release = qScopeGuard([&] {
        x().xdotool({QStringLiteral("keyup"), QStringLiteral("a")});
    });
    QTRY_COMPARE_WITH_TIMEOUT(game().keyHeld(30), std::optional<bool>(true), reactionTimeoutMs);
    KeyboardGrab grab(xserver().display().toLocal8Bit());
    QVERIFY2(grab.active(), "the keyboard could not be grabbed");
    QVERIFY2(x().xdotool({QStringLiteral("keyup"), QStringLiteral("a")}), qPrintable(xError()));
    QTRY_COMPARE_WITH_TIMEOUT(game().keyHeld(30), std::optional<bool>(false), reactionTimeoutMs);
}

QTEST_GUILESS_MAIN(KeyPrivacyTest)
#include "test_e2e_key_privacy.moc"
