// The game's shortcuts pressed on the real window: New, Pause, End, Exit and the help window.
#include "X11GameTest.h"

#include <QTest>

namespace {

struct Step {
    const char* keys;
    bool stopped;
    TimerSnapshot timers;
};

// The step's keys and the timers, so that a failure names both.
QString describe(const char* keys, const std::optional<TimerSnapshot>& timers) {
    if (!timers)
        return QStringLiteral("%1: no answer").arg(QString::fromLatin1(keys));
    return QStringLiteral("%1: T1 %2, T2 %3, T3 %4, Pause %5")
        .arg(QString::fromLatin1(keys), QString::number(timers->T1), QString::number(timers->T2),
             QString::number(timers->T3),
             timers->pauseChecked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
}

} // namespace

class CommandsTest : public X11GameTest {
    Q_OBJECT

private slots:
    void newPauseAndEnd();
    void exitWithCtrlQ_data();
    void exitWithCtrlQ();
    void helpWindow();

private:
    // Opens the help window with Ctrl+F1 and returns it once it is mapped.
    std::optional<WindowId> openHelpWindow();
};

void CommandsTest::newPauseAndEnd() {
    constexpr TimerSnapshot running{true, true, true, false};
    constexpr TimerSnapshot paused{false, false, false, true};
    constexpr TimerSnapshot ended{false, false, false, false};
    // Each step changes what the game answers, so that waiting for the answer is waiting for the
    // key.
    const Step steps[] = {
        {"F2", false, running}, {"F3", false, paused}, {"F3", false, running},
        {"F3", false, paused},  {"F4", true, ended},   {"F2", false, running},
        {"F4", true, ended},
    };
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    for (const Step& step : steps) {
        QVERIFY2(desktop().tapKeys({QString::fromLatin1(step.keys)}),
                 qPrintable(desktop().error()));
        QTRY_COMPARE_WITH_TIMEOUT(describe(step.keys, game().timers()),
                                  describe(step.keys, step.timers), reactionTimeoutMs);
        const auto state = game().state();
        QVERIFY2(state, qPrintable(game().error()));
        QCOMPARE(state->GameStopped, step.stopped);
    }
}

void CommandsTest::exitWithCtrlQ_data() {
    QTest::addColumn<bool>("fromHelpWindow");
    QTest::newRow("from the main window") << false;
    QTest::newRow("from the help window") << true;
}

void CommandsTest::exitWithCtrlQ() {
    QFETCH(bool, fromHelpWindow);
    WindowId window = gameWindow();
    if (fromHelpWindow) {
        QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
        const auto help = openHelpWindow();
        QVERIFY2(help, "the help window did not appear");
        window = *help;
    }
    QVERIFY2(focusWindow(window), "the window did not take the focus");
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+q")}), qPrintable(desktop().error()));
    QProcess& process = game().process();
    QVERIFY2(process.waitForFinished(quitTimeoutMs), "the game still runs 1 s after Ctrl+Q");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void CommandsTest::helpWindow() {
    QVERIFY2(focusWindow(gameWindow()), "the game's window did not take the focus");
    const auto help = openHelpWindow();
    QVERIFY2(help, "the help window did not appear");
    QCOMPARE(placementMismatch(*help, QRect(420, 161, 265, 81)), QString());
    const auto titles = x().windowTitles(*help);
    QVERIFY2(titles, qPrintable(xError()));
    QVERIFY2(!titles->isEmpty(), "the window has neither WM_NAME nor _NET_WM_NAME");
    for (const QString& title : *titles)
        QVERIFY2(title.trimmed().isEmpty(), qPrintable(QStringLiteral("title \"%1\"").arg(title)));
}

std::optional<WindowId> CommandsTest::openHelpWindow() {
    if (!desktop().tapKeys({QStringLiteral("ctrl+F1")}))
        return std::nullopt;
    return waitForOtherGameWindow();
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "test_e2e_commands.moc"
