// The key capture, driven by the scripted keyboard and a virtual gamepad: a person pressing keys
// and pad buttons while it waits, closing its window, opening it again, or quitting the game.
#include "GameFixture.h"
#include "KeyboardBackend.h"
#include "PadInputLibrary.h"
#include "SdlPads.h"
#include "VirtualPad.h"
#include "X11Connection.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// How long the tests wait for the capture to show a prompt or take a key: far longer than its
// first delay, its pauses and a person's press together.
constexpr int captureTimeoutMs = 10000;

QStringList memoLines(const TForm3& form) {
    return form.M->toPlainText().split(u'\n');
}

// What a person does while the capture waits: each step waits until the memo shows a number of
// lines, then acts once. Runs from the messages the capture pumps. A step that waits longer than
// captureTimeoutMs gives up and quits the game, which ends the capture's wait, so that the test
// fails at once; `stalled` then says where it stopped.
class Player : public QObject {
public:
    struct Step {
        int memoLines;
        std::function<void()> act;
    };

    Player(GameWindows& windows, std::vector<Step> steps)
        : windows_(windows), steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, [this] { play(); });
        timer_.start(1);
        sinceLastStep_.start();
    }
    bool done() const { return next_ == steps_.size(); }
    // The memo as each step found it.
    std::vector<QStringList> seen;
    // Which step gave up and what the memo showed then; empty while none has.
    QString stalled;

private:
    void play() {
        if (done() || !stalled.isEmpty())
            return;
        const QStringList memo = memoLines(windows_.Form3);
        if (memo.size() == steps_[next_].memoLines) {
            seen.push_back(memo);
            sinceLastStep_.restart();
            steps_[next_++].act();
        } else if (sinceLastStep_.hasExpired(captureTimeoutMs)) {
            stalled =
                QStringLiteral("step %1 waited %2 ms for %3 memo lines; the memo shows %4: %5")
                    .arg(next_ + 1)
                    .arg(captureTimeoutMs)
                    .arg(steps_[next_].memoLines)
                    .arg(memo.size())
                    .arg(memo.join(QStringLiteral(" | ")));
            timer_.stop();
            windows_.Form1.close();
        }
    }

    GameWindows& windows_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer sinceLastStep_;
};

// A person's press of the keys together: each is held for `length` of wall time from the moment
// the step acts, through the pause that follows if it lasts that long. A quick press is still seen
// by several polls, as a real one is, and is over before the pause after it.
std::function<void()> press(FakeDirectInput& input, std::vector<int> codes, int length = 100) {
    return [&input, codes = std::move(codes), length] {
        for (int code : codes)
            input.press(static_cast<std::uint8_t>(code), std::chrono::milliseconds(length));
    };
}

// Presses keys on the window key events, as the window system queues them: the press now, the
// release `length` later from another thread, whether or not the GUI thread is standing still.
class KeyPresser {
public:
    explicit KeyPresser(QObject& target) : target_(target) {}
    ~KeyPresser() {
        for (std::thread& release : releases_)
            release.join();
    }
    std::function<void()> press(int evdevCode, int length) {
        return [this, evdevCode, length] {
            post(QEvent::KeyPress, evdevCode);
            releases_.emplace_back([this, evdevCode, length] {
                std::this_thread::sleep_for(std::chrono::milliseconds(length));
                post(QEvent::KeyRelease, evdevCode);
            });
        };
    }

private:
    void post(QEvent::Type type, int evdevCode) {
        // X and Wayland key codes are the evdev codes plus 8.
        QCoreApplication::postEvent(&target_,
                                    new QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier,
                                                  static_cast<quint32>(evdevCode + 8), 0, 0));
    }

    QObject& target_;
    std::vector<std::thread> releases_;
};

// A person's press of a pad's inputs together, as `press` above does with keys.
std::function<void()> press(VirtualPad& pad, std::vector<PadInput> inputs, int length) {
    return [&pad, inputs = std::move(inputs), length] {
        for (PadInput input : inputs)
            pad.press(input, std::chrono::milliseconds(length));
    };
}

std::function<void()> both(std::function<void()> first, std::function<void()> second) {
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

KeyReadDemand listeningTo(KeyListener& listener) {
    KeyReadDemand demand;
    demand.addListener(listener);
    return demand;
}

// The game's windows as start-up makes them, over the scripted keyboard with SDL's pads on top,
// one of them a virtual pad plugged in.
struct PadFixture {
    SdlPads pads;
    FakeDirectInput input;
    PadInputLibrary library{input, pads};
    cdkeyboard keyboard{&library};
    GameState state;
    KeyReadDemand keyReads = listeningTo(pads);
    GameWindows windows{state, keyboard, keyReads};
    VirtualPad pad;
};

std::vector<int> bindings(const GameState& s) {
    return {s.Key1Up, s.Key1Down, s.Key2Up, s.Key2Down};
}

} // namespace

class KeyCaptureTest : public QObject {
    Q_OBJECT

private slots:
    void defaultKeysRoundTrip() {
        GameFixture f;
        TForm3& form = f.windows.Form3;
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        f.form1.N7Click();
        Player player(f.windows, {{2, press(f.input, {30})},
                                  {3, press(f.input, {44})},
                                  {5, press(f.input, {200})},
                                  {6, press(f.input, {208})}});
        form.Timer1Timer();
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QCOMPARE(bindings(f.state), (std::vector<int>{30, 44, 200, 208}));
        const QStringList prompts{"Игрок 1:", "ВВерх", "ВНиз", "Игрок 2:", "ВВерх", "ВНиз"};
        QCOMPARE(player.seen, (std::vector<QStringList>{prompts.mid(0, 2), prompts.mid(0, 3),
                                                        prompts.mid(0, 5), prompts}));
        QCOMPARE(memoLines(form), prompts);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.Timer1.enabled());
        QVERIFY(f.commandsApplied());
        QVERIFY(f.gameState().GameStopped);
    }

    void higherScanCodeWins() {
        GameFixture f;
        f.form1.N7Click();
        Player player(f.windows, {{2, press(f.input, {42, 30})},
                                  {3, press(f.input, {16, 208})},
                                  {5, press(f.input, {0, 1})},
                                  {6, press(f.input, {255, 200})}});
        f.windows.Form3.Timer1Timer();
        QVERIFY(f.commandsApplied());
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QCOMPARE(bindings(f.state), (std::vector<int>{42, 208, 1, 255}));
    }

    // Each key is pressed as a person does when its prompt appears, for 150 to 250 ms: the pause
    // after each key outlasts the press, so one press is one binding.
    void pressesOfOrdinaryLengthAreTakenOnce() {
        GameFixture f;
        f.form1.N7Click();
        Player player(f.windows, {{2, press(f.input, {16}, 250)},
                                  {3, press(f.input, {17}, 150)},
                                  {5, press(f.input, {18}, 200)},
                                  {6, press(f.input, {19}, 250)}});
        f.windows.Form3.Timer1Timer();
        QVERIFY(f.commandsApplied());
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QCOMPARE(bindings(f.state), (std::vector<int>{16, 17, 18, 19}));
    }

    // The same on the keyboard of a Wayland session, where the keys come as the windows' key
    // events: each release arrives while the capture pauses and must be seen by the next wait.
    void pressesOnTheWindowKeyEventsAreTakenOnce() {
        KeyboardBackend backend(applicationX11Connection());
        QVERIFY(!backend.seesKeysOfOtherPrograms());
        cdkeyboard keyboard(&backend.library());
        GameState state;
        KeyReadDemand keyReads = listeningTo(backend.listener());
        GameWindows windows(state, keyboard, keyReads);
        TForm3& form = windows.Form3;
        windows.Form1.N7Click();
        // Q, W, E, R: evdev 16 to 19, the same as their scan codes.
        KeyPresser presser(form);
        Player player(windows, {{2, presser.press(16, 150)},
                                {3, presser.press(17, 250)},
                                {5, presser.press(18, 200)},
                                {6, presser.press(19, 150)}});
        form.Timer1Timer();
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QCOMPARE(bindings(state), (std::vector<int>{16, 17, 18, 19}));
    }

    // A key held from the first prompt to the end outlasts every pause and is taken four times.
    void keyHeldThroughThePausesIsTakenAgain() {
        GameFixture f;
        f.input.hold(57);
        f.form1.N7Click();
        f.windows.Form3.Timer1Timer();
        QVERIFY(f.commandsApplied());
        QCOMPARE(bindings(f.state), (std::vector<int>{57, 57, 57, 57}));
        QVERIFY(!f.windows.Form3.isVisible());
    }

    // Closing the window hides it and ends the game, but the capture goes on unseen, and at its
    // end closes the window and ends the game again, even one started meanwhile.
    void closingDuringTheWait() {
        GameFixture f;
        TForm3& form = f.windows.Form3;
        f.form1.N7Click();
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        // Looked at inside the wait, checked once the capture is over.
        bool shownAfterClosing = true;
        bool stoppedAfterClosing = false;
        QString scoreWhileWaiting;
        Player player(f.windows, {{2,
                                   [&] {
                                       form.close();
                                       QVERIFY(f.commandsApplied());
                                       shownAfterClosing = form.isVisible();
                                       stoppedAfterClosing = f.gameState().GameStopped;
                                       f.form1.N2Click();
                                       QVERIFY(f.commandsApplied());
                                   }},
                                  {2, press(f.input, {19})},
                                  {3, press(f.input, {20})},
                                  {5, press(f.input, {21})},
                                  {6, [&] {
                                       scoreWhileWaiting = f.form1.MainMenu1.N13->text();
                                       press(f.input, {22})();
                                   }}});
        form.Timer1Timer();
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QVERIFY(!shownAfterClosing);
        QVERIFY(stoppedAfterClosing);
        // The game's own timers kept running while the capture waited.
        QCOMPARE(scoreWhileWaiting, QStringLiteral("1 игрок:0"));
        QCOMPARE(bindings(f.state), (std::vector<int>{19, 20, 21, 22}));
        QVERIFY(f.commandsApplied());
        QVERIFY(f.gameState().GameStopped);
        QVERIFY(!form.isVisible());
    }

    // Opening the window again during a wait arms a second capture, which runs to its end inside
    // the first; the first then goes on, looking at the keys the second one last read.
    void nestedCapture() {
        GameFixture f;
        TForm3& form = f.windows.Form3;
        f.form1.N7Click();
        Player player(f.windows, {{2, press(f.input, {30})},
                                  {3, [&] { f.form1.N7Click(); }},
                                  {2, press(f.input, {16})},
                                  {3, press(f.input, {17})},
                                  {5, press(f.input, {18})},
                                  {6, press(f.input, {19})},
                                  {8, press(f.input, {200})},
                                  {9, press(f.input, {208})}});
        form.Timer1Timer();
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QCOMPARE(bindings(f.state), (std::vector<int>{16, 19, 200, 208}));
        QCOMPARE(memoLines(form).size(), 9);
    }

    void quittingEndsAWaitingCapture() {
        GameFixture f;
        TForm3& form = f.windows.Form3;
        f.form1.show();
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        f.form1.N7Click();
        Player player(f.windows, {{2, [&] { f.form1.N5Click(); }}});
        QTimer::singleShot(0, &form, [&form] { form.Timer1Timer(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QVERIFY(f.form1.quitRequested());
        // Nothing taken, and the capture did not close its window or end the game.
        QCOMPARE(bindings(f.state), (std::vector<int>{30, 44, 200, 208}));
        QVERIFY(form.isVisible());
        QVERIFY(!f.gameState().GameStopped);
    }

    void closedKeyboardGivesUp() {
        FakeDirectInput input;
        input.createDeviceResult = DIERR_DEVICENOTREG;
        cdkeyboard keyboard(&input);
        GameState state;
        KeyReadDemand keyReads;
        GameWindows windows(state, keyboard, keyReads);
        windows.Form1.N7Click();
        windows.Form3.Timer1Timer();
        QCOMPARE(bindings(state), (std::vector<int>{30, 44, 200, 208}));
        QCOMPARE(memoLines(windows.Form3), (QStringList{"Игрок 1:", "ВВерх"}));
    }

    // A pad's inputs are taken as keys are, each press of a person's length once; held with a key,
    // the pad's input has the higher code and wins. The control-state window then names them.
    void padInputsAreTaken() {
        PadFixture f;
        if (!f.pad.plugged())
            QSKIP("SDL has no joystick support here");
        TForm3& form = f.windows.Form3;
        f.windows.Form1.N7Click();
        Player player(f.windows,
                      {{2, press(f.pad, {PadInput::Up}, 200)},
                       {3, both(press(f.pad, {PadInput::Down}, 250), press(f.input, {208}))},
                       {5, press(f.input, {200}, 150)},
                       {6, both(press(f.input, {30}, 200), press(f.pad, {PadInput::Start}, 200))}});
        form.Timer1Timer();
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QCOMPARE(bindings(f.state), (std::vector<int>{240, 241, 200, 246}));
        f.windows.Form1.N11Click();
        QCOMPARE(f.windows.Form5.M->toPlainText().split(u'\n'),
                 (QStringList{"1 игрок:", "Вверх>>Пульт 1 вверх", "Вниз>>Пульт 1 вниз",
                              "2 игрок:", "Вверх>>Вверх", "Вниз>>Пульт 1 старт"}));
    }

    void captureStartsASecondAfterOpening() {
        GameFixture f;
        f.input.hold(57);
        f.form1.N7Click();
        QTest::qWait(500);
        QCOMPARE(f.state.Key1Up, 30);
        QTRY_COMPARE_WITH_TIMEOUT(f.state.Key2Down, 57, captureTimeoutMs);
        QVERIFY(!f.windows.Form3.isVisible());
    }

    // Closed before its first tick, the window still runs the capture when the tick comes, unseen:
    // it ends the running game at once, and a game started meanwhile when the capture is done.
    void closingBeforeTheFirstTick() {
        GameFixture f;
        TForm3& form = f.windows.Form3;
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        f.form1.N7Click();
        form.close();
        QVERIFY(f.commandsApplied());
        QVERIFY(f.gameState().GameStopped);
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        bool shownWhileWaiting = true;
        Player player(f.windows, {{2,
                                   [&] {
                                       shownWhileWaiting = form.isVisible();
                                       press(f.input, {19})();
                                   }},
                                  {3, press(f.input, {20})},
                                  {5, press(f.input, {21})},
                                  {6, press(f.input, {22})}});
        // The capture runs inside this wait; each of the four steps acts or gives up in time.
        QTRY_VERIFY_WITH_TIMEOUT(player.done() || !player.stalled.isEmpty(), 4 * captureTimeoutMs);
        QVERIFY2(player.done(), qPrintable(player.stalled));
        QTRY_COMPARE_WITH_TIMEOUT(f.state.Key2Down, 22, captureTimeoutMs);
        QVERIFY(!shownWhileWaiting);
        QCOMPARE(bindings(f.state), (std::vector<int>{19, 20, 21, 22}));
        QCOMPARE(memoLines(form),
                 (QStringList{"Игрок 1:", "ВВерх", "ВНиз", "Игрок 2:", "ВВерх", "ВНиз"}));
        QVERIFY(!form.isVisible());
        QVERIFY(f.commandsApplied());
        QVERIFY(f.gameState().GameStopped);
    }
};

QTEST_MAIN(KeyCaptureTest)
#include "test_key_capture.moc"
