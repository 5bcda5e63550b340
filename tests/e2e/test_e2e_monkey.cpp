// A monkey run: the real game takes random input for a while (its shortcuts, paddle keys and other
// keys, the mouse over its windows, sizes and maximising of the main window, close requests to the
// others), then must still answer, serve at its field's new size, hold no runaway memory, leave no
// sanitizer report and quit on Ctrl+Q.
//
// A minute, fresh seed:  build-monkey/tests/e2e/test_e2e_monkey
// Ten minutes, a seed:   MONKEY_SECONDS=600 MONKEY_SEED=42 build-monkey/tests/e2e/test_e2e_monkey
// Another game build:    MYACHEBOY_TESTHOOK=build-monkey-asan/tests/e2e/myacheboy_testhook ...
// Under AddressSanitizer the game gets a 16 MB quarantine unless ASAN_OPTIONS names one.
#include "FieldLayout.h"
#include "Monkey.h"
#include "ProcessMemory.h"
#include "SanitizerReport.h"
#include "X11GameTest.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <tuple>

namespace {

constexpr int defaultSeconds = 60;
// A key capture pauses busy between keys, and a sanitizer build runs several times slower; a game
// that does not answer in this time hangs.
constexpr int answerTimeoutMs = 10000;
constexpr int checkIntervalMs = 1000;
constexpr int progressIntervalMs = 30000;
constexpr int settleTimeoutMs = 60000;
// The game's reaction to a command, under the same slow conditions.
constexpr int slowReactionTimeoutMs = 10000;
// Memory fails the run only on gross growth: the end's resident set above three times the start's.
constexpr qint64 growthFactor = 3;
// AddressSanitizer's quarantine of freed memory for the game, unless ASAN_OPTIONS sets one.
constexpr int quarantineMb = 16;
constexpr int stderrTailLines = 40;
// Scan codes of A, Z, Up and Down.
constexpr int defaultKeys[] = {30, 44, 200, 208};

} // namespace

class MonkeyTest : public X11GameTest {
    Q_OBJECT

protected:
    void configureGame(HookedGame& game) override {
        game.setErrorFile(errorFile());
        game.setAnswerTimeout(answerTimeoutMs);
    }

private slots:
    void randomInput();

private:
    // Runs the monkey for the chosen time; empty, or what went wrong.
    QString run();
    // Closes the other windows and lets a key capture have its keys, until the game waits for
    // events with only its main window shown; empty, or what is still going on at the deadline.
    QString settle();
    // Ends any game, sizes the main window anew, presses New and Pause, and compares the ball with
    // the serve point of that size; empty, or what differs.
    QString serveAtNewSize();
    // Presses End if a game runs or stands paused, and waits until it has stopped; empty, or what
    // went wrong.
    QString endAnyGame();
    // `what`, with how to replay the run, its last actions, how the game ended if it did, and the
    // end of its stderr.
    QString failure(const QString& what);
    QString errorFile() const { return errorDir_.filePath(QStringLiteral("game-stderr.txt")); }
    QByteArray gameErrors() const;

    QTemporaryDir errorDir_;
    quint64 seed_ = 0;
    int seconds_ = defaultSeconds;
    std::unique_ptr<Monkey> monkey_;
};

void MonkeyTest::randomInput() {
    bool valid = true;
    seed_ = qEnvironmentVariableIsSet("MONKEY_SEED")
                ? qEnvironmentVariable("MONKEY_SEED").toULongLong(&valid)
                : QRandomGenerator::system()->generate64();
    QVERIFY2(valid, "MONKEY_SEED is not a number");
    if (qEnvironmentVariableIsSet("MONKEY_SECONDS"))
        seconds_ = qEnvironmentVariableIntValue("MONKEY_SECONDS", &valid);
    QVERIFY2(valid && seconds_ > 0, "MONKEY_SECONDS is not a number of seconds");
    qInfo("monkey seed %llu for %d s, game %s, ASAN_OPTIONS=%s", seed_, seconds_,
          qPrintable(HookedGame::program()), qgetenv("ASAN_OPTIONS").constData());

    const qint64 pid = game().process().processId();
    const auto startRss = residentKilobytes(pid);
    QVERIFY2(startRss, "the game's resident set cannot be read");
    qInfo("resident set at the start: %lld kB", *startRss);

    // Each step says what went wrong, or nothing.
    for (const auto step : {&MonkeyTest::run, &MonkeyTest::settle, &MonkeyTest::serveAtNewSize}) {
        const QString wrong = (this->*step)();
        if (!wrong.isEmpty())
            QFAIL(qPrintable(failure(wrong)));
    }
    qInfo("actions: %s", qPrintable(monkey_->tally()));
    // What the dialogs were left at shows how far the monkey got into them.
    if (const auto s = game().settings())
        qInfo("settings left: paddle speed %d, ball speed mode %d, computer players %d %d at "
              "levels %d %d, mouse %d %d, paddle keys %s",
              s->PaddleSpeed, s->BallSpeedMode, s->AI1Enabled, s->AI2Enabled, s->AI1Level,
              s->AI2Level, s->Mouse1, s->Mouse2,
              std::tuple(s->Key1Up, s->Key1Down, s->Key2Up, s->Key2Down) ==
                      std::tuple(defaultKeys[0], defaultKeys[1], defaultKeys[2], defaultKeys[3])
                  ? "as at the start"
                  : "bound anew");

    const auto endRss = residentKilobytes(pid);
    QVERIFY2(endRss, "the game's resident set cannot be read");
    qInfo("resident set at the end: %lld kB (start %lld kB)", *endRss, *startRss);
    if (*endRss > growthFactor * *startRss)
        QFAIL(qPrintable(failure(QStringLiteral("the resident set grew from %1 kB to %2 kB")
                                     .arg(*startRss)
                                     .arg(*endRss))));

    QVERIFY2(focusWindow(gameWindow()), "the main window did not take the focus");
    QElapsedTimer quitting;
    quitting.start();
    QVERIFY2(desktop().tapKeys({QStringLiteral("ctrl+q")}), qPrintable(desktop().error()));
    QProcess& process = game().process();
    // A late end still lets the sanitizers' report at exit be read.
    const bool quitInTime = process.waitForFinished(quitTimeoutMs);
    if (!quitInTime)
        process.waitForFinished(answerTimeoutMs);
    qInfo("the game ended %lld ms after Ctrl+Q", quitting.elapsed());
    if (!sanitizerReportLines(gameErrors()).isEmpty())
        QFAIL(qPrintable(failure(QStringLiteral("the game's stderr has a sanitizer report"))));
    if (!quitInTime)
        QFAIL(qPrintable(failure(QStringLiteral("the game still ran 1 s after Ctrl+Q"))));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QByteArray errors = gameErrors();
    qInfo("the game's stderr: %lld lines%s%s", errors.count('\n'), errors.isEmpty() ? "" : "\n",
          errors.left(4000).constData());
}

QString MonkeyTest::run() {
    const qint64 pid = game().process().processId();
    const auto display = x().run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
    const QList<QByteArray> size = display.value_or(QByteArray()).trimmed().split(' ');
    if (size.size() != 2)
        return QStringLiteral("the screen's size is unknown: ") + xError();
    const QRect screen(0, 0, size[0].toInt(), size[1].toInt());
    monkey_ = std::make_unique<Monkey>(seed_, x(), game(), gameWindow(), screen);

    QElapsedTimer clock;
    clock.start();
    qint64 nextCheck = checkIntervalMs;
    qint64 nextProgress = progressIntervalMs;
    int actions = 0;
    while (clock.elapsed() < seconds_ * 1000LL) {
        if (!monkey_->act())
            return QStringLiteral("the game did not answer: ") + monkey_->error();
        ++actions;
        if (clock.elapsed() < nextCheck)
            continue;
        nextCheck = clock.elapsed() + checkIntervalMs;
        if (!game().state())
            return QStringLiteral("the game did not answer: ") + game().error();
        if (clock.elapsed() >= nextProgress) {
            nextProgress += progressIntervalMs;
            qInfo("%lld s: %d actions, resident set %lld kB", clock.elapsed() / 1000, actions,
                  residentKilobytes(pid).value_or(-1));
        }
    }
    return {};
}

QString MonkeyTest::settle() {
    const qint64 pid = game().process().processId();
    const QDeadlineTimer deadline(settleTimeoutMs);
    QString unsettled;
    bool closeRequested = false;
    int closeRequests = 0;
    int escapes = 0;
    int captureKeys = 0;
    while (!deadline.hasExpired()) {
        const auto windows = x().visibleWindowsOf(pid);
        if (!windows)
            return xError();
        QList<WindowId> others = *windows;
        others.removeAll(gameWindow());
        if (!others.isEmpty()) {
            unsettled = QStringLiteral("%1 other windows still shown").arg(others.size());
            // A popup list or a colour picking dialog takes no close request: Escape ends them.
            if (closeRequested) {
                ++escapes;
                desktop().tapKeys({QStringLiteral("Escape")});
            }
            for (WindowId window : others)
                closeRequests += x().requestClose(window);
            closeRequested = true;
            QTest::qWait(300);
            continue;
        }
        closeRequested = false;
        const auto capture = game().capture();
        const auto before = game().eventLoopWaits();
        QTest::qWait(300);
        const auto after = game().eventLoopWaits();
        if (!capture || !before || !after)
            return QStringLiteral("the game did not answer: ") + game().error();
        if (capture->waitingToStart) {
            unsettled = QStringLiteral("a key capture is about to start");
            continue;
        }
        if (*after == *before) {
            // A key capture polls for a key: give it one, held long enough to be seen.
            unsettled = QStringLiteral("the event loop does not wait (a key capture polls)");
            ++captureKeys;
            x().xdotool({QStringLiteral("keydown"), QStringLiteral("x"), QStringLiteral("sleep"),
                         QStringLiteral("0.05"), QStringLiteral("keyup"), QStringLiteral("x")});
            continue;
        }
        qInfo("settled with %d close requests, %d Escapes and %d keys to a key capture",
              closeRequests, escapes, captureKeys);
        return {};
    }
    return QStringLiteral("the game did not settle: ") + unsettled;
}

QString MonkeyTest::serveAtNewSize() {
    // A size of the seed's own, not the one the game starts with.
    std::mt19937_64 sizes(seed_);
    const QRect target(0, 0, std::uniform_int_distribution(480, 1119)(sizes),
                       std::uniform_int_distribution(360, 839)(sizes));
    const auto maximised = game().setMaximised(false);
    if (!maximised)
        return QStringLiteral("the game did not answer: ") + game().error();
    if (*maximised)
        return QStringLiteral("the main window stays maximised");
    // A game's border holds the window's size, which the window manager then keeps: the game ends
    // first, as a person ends it to size the window.
    if (const QString wrong = endAnyGame(); !wrong.isEmpty())
        return wrong;
    if (!x().xdotool({QStringLiteral("windowmove"), QString::number(gameWindow()),
                      QString::number(target.x()), QString::number(target.y()),
                      QStringLiteral("windowsize"), QString::number(gameWindow()),
                      QString::number(target.width()), QString::number(target.height())}))
        return xError();
    // The window takes the size, wherever the window manager puts its frame, and the field fills
    // it below the menu bar.
    std::optional<GameSnapshot> state;
    std::optional<QRect> window;
    const bool fitted = QTest::qWaitFor(
        [&] {
            window = x().windowGeometry(gameWindow());
            state = game().state();
            return window && window->size() == target.size() && state &&
                   state->field.left() == window->left() &&
                   state->field.width() == window->width() &&
                   state->field.bottom() == window->bottom();
        },
        slowReactionTimeoutMs);
    if (!fitted)
        return QStringLiteral("the window is %1x%2 at (%3,%4) and the field %5x%6 at (%7,%8), not "
                              "filling a window of %9x%10")
            .arg(window.value_or(QRect()).width())
            .arg(window.value_or(QRect()).height())
            .arg(window.value_or(QRect()).x())
            .arg(window.value_or(QRect()).y())
            .arg(state ? state->field.width() : -1)
            .arg(state ? state->field.height() : -1)
            .arg(state ? state->field.x() : -1)
            .arg(state ? state->field.y() : -1)
            .arg(target.width())
            .arg(target.height());

    const bool paused = startPausedGame(slowReactionTimeoutMs);
    state = game().state();
    if (!paused || !state || state->GameStopped)
        return QStringLiteral("New then Pause did not leave a paused game");
    const QPoint serve = servePoint(state->W, state->H);
    if (QPoint(state->BallX, state->BallY) != serve)
        return QStringLiteral("the ball is at (%1,%2), the serve point of a %3x%4 field is (%5,%6)")
            .arg(state->BallX)
            .arg(state->BallY)
            .arg(state->field.width())
            .arg(state->field.height())
            .arg(serve.x())
            .arg(serve.y());
    qInfo("New served at (%d,%d) in a %dx%d field", serve.x(), serve.y(), state->field.width(),
          state->field.height());
    return {};
}

QString MonkeyTest::endAnyGame() {
    const auto state = game().state();
    if (!state)
        return QStringLiteral("the game did not answer: ") + game().error();
    if (state->GameStopped)
        return {};
    qInfo("a game still runs or stands paused: End");
    if (!focusWindow(gameWindow()) || !desktop().pressLikeAPerson({QStringLiteral("F4")}))
        return QStringLiteral("End could not be pressed: ") + desktop().error();
    if (!QTest::qWaitFor([&] { return game().state().value_or(GameSnapshot{}).GameStopped; },
                         slowReactionTimeoutMs))
        return QStringLiteral("End did not stop the game");
    return {};
}

QString MonkeyTest::failure(const QString& what) {
    QString message = what;
    QProcess& process = game().process();
    if (process.state() == QProcess::NotRunning || process.waitForFinished(100))
        message += QStringLiteral("\nthe game ended: %1, exit code %2")
                       .arg(process.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                        : QStringLiteral("exited"))
                       .arg(process.exitCode());
    message +=
        QStringLiteral("\nreplay: MONKEY_SEED=%1 MONKEY_SECONDS=%2").arg(seed_).arg(seconds_);
    if (monkey_)
        message += QStringLiteral("\nlast actions:\n") + monkey_->recentActions();
    const QList<QByteArray> lines = gameErrors().split('\n');
    message += QStringLiteral("\nend of the game's stderr:\n") +
               QString::fromLocal8Bit(
                   lines.mid(std::max<qsizetype>(0, lines.size() - stderrTailLines)).join('\n'));
    return message;
}

QByteArray MonkeyTest::gameErrors() const {
    QFile file(errorFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Qt Test's watchdog ends a test function after five minutes unless told otherwise.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const int seconds = qEnvironmentVariableIsSet("MONKEY_SECONDS")
                                ? qEnvironmentVariableIntValue("MONKEY_SECONDS")
                                : defaultSeconds;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((seconds + 600) * 1000LL));
    }
    // AddressSanitizer keeps freed memory in a quarantine, 256 MB unless told, which swells the
    // resident set with use whether or not anything leaks; a small one leaves the memory check
    // measuring the game. The game inherits this environment.
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    if (!sanitizerOptions.contains("quarantine_size_mb"))
        qputenv("ASAN_OPTIONS", sanitizerOptions + (sanitizerOptions.isEmpty() ? "" : ":") +
                                    "quarantine_size_mb=" + QByteArray::number(quarantineMb));
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_e2e_monkey.moc"
