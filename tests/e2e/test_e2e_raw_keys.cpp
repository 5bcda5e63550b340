// The keyboard record on the raw key events of a real X server, keys pressed through XTest: what
// it reads after presses and releases (a short one too), across focus changes, while another
// client grabs the keyboard, at the first poll after listening starts and after a pause in which
// nothing was dispatched; and no raw key source on a server that cannot send the events.
#include "ChildProcess.h"
#include "Deadlines.h"
#include "KeyboardGrab.h"
#include "OtherWindow.h"
#include "SnapshotInput.h"
#include "X11RawKeySource.h"
#include "XClient.h"
#include "XServer.h"
#include "cdkeyboard.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <xcb/xcb.h>

namespace {

constexpr int reactionTimeoutMs = Deadlines::reactionTimeoutMs;
// Longer than the game's control ticks: the first poll after it waits for a fresh key map.
constexpr std::chrono::milliseconds pauseLength{400};
// A quick press of a person's; the game's control tick polls every 10 ms.
constexpr double shortPressSeconds = 0.15;
constexpr std::chrono::milliseconds pollPeriod{10};
// A key map is asked for at one poll and its answer taken at the next: a release that only a key
// map shows is read by the second control tick after it.
constexpr int pollsToSeeAGrabbedRelease = 2;

} // namespace

class RawKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressAndRelease_data();
    void pressAndRelease();
    void shortPressIsSeen();
    void focusChangesChangeNothing();
    void releasedDuringAGrab();
    void pressedDuringAGrab();
    void firstPollAfterListening_data();
    void firstPollAfterListening();
    void nothingReceivedWhileNotListening();
    void firstPollAfterAPause_data();
    void firstPollAfterAPause();
    void noSourceWithoutGenericEvents();

private:
    bool held(int scanCode);
    // Holds or lets go of a key through XTest, and waits until the server has done it.
    bool key(bool down, const QString& name);
    bool xdotool(const QStringList& arguments) { return x_->xdotool(arguments); }

    XServer xserver_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<X11RawKeySource> source_;
    std::unique_ptr<SnapshotInputLibrary> library_;
    std::unique_ptr<cdkeyboard> keyboard_;
};

void RawKeysTest::initTestCase() {
    if (const QStringList missing = XClient::missingPrograms(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
    QString error;
    QVERIFY2(xserver_.start(&error), qPrintable(error));
    x_ = std::make_unique<XClient>(xserver_.environment());
    // The source connects to the display the game would be given.
    qputenv("DISPLAY", xserver_.display().toLocal8Bit());
}

void RawKeysTest::init() {
    source_ = X11RawKeySource::open();
    QVERIFY2(source_, "no XInput 2 raw key events on this server");
    library_ = std::make_unique<SnapshotInputLibrary>(*source_);
    keyboard_ = std::make_unique<cdkeyboard>(library_.get());
    QCOMPARE(KeyboardInit(*keyboard_), DI_OK);
    source_->setListening(true);
}

void RawKeysTest::cleanup() {
    keyboard_.reset();
    library_.reset();
    source_.reset();
}

bool RawKeysTest::held(int scanCode) {
    InputClear(*keyboard_);
    KeyboardPoll(*keyboard_);
    return keyboard_->Keys[static_cast<std::size_t>(scanCode)];
}

bool RawKeysTest::key(bool down, const QString& name) {
    return xdotool({down ? QStringLiteral("keydown") : QStringLiteral("keyup"), name});
}

void RawKeysTest::pressAndRelease_data() {
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("scanCode");
    QTest::newRow("letter A") << QStringLiteral("a") << 30;
    QTest::newRow("Down arrow, an extended key") << QStringLiteral("Down") << 208;
    QTest::newRow("right Ctrl, a modifier") << QStringLiteral("Control_R") << 157;
}

void RawKeysTest::pressAndRelease() {
    QFETCH(QString, keyName);
    QFETCH(int, scanCode);
    QVERIFY(!held(scanCode));
    QVERIFY2(xdotool({QStringLiteral("keydown"), keyName}), qPrintable(x_->error()));
    const auto release = qScopeGuard([&] { xdotool({QStringLiteral("keyup"), keyName}); });
    QTRY_VERIFY_WITH_TIMEOUT(held(scanCode), reactionTimeoutMs);
    QVERIFY(!held(scanCode == 30 ? 208 : 30));
    QVERIFY2(xdotool({QStringLiteral("keyup"), keyName}), qPrintable(x_->error()));
    QTRY_VERIFY_WITH_TIMEOUT(!held(scanCode), reactionTimeoutMs);
}

void RawKeysTest::shortPressIsSeen() {
    // Pressed and released by one xdotool run, while the keyboard is polled as the game polls it.
    // The events must tell it: the key maps alone are asked for too seldom to catch the press.
    QProcess press;
    press.setProcessEnvironment(xserver_.environment());
    press.start(QStringLiteral("xdotool"),
                {QStringLiteral("keydown"), QStringLiteral("a"), QStringLiteral("sleep"),
                 QString::number(shortPressSeconds), QStringLiteral("keyup"), QStringLiteral("a")});
    const auto release = qScopeGuard([&] {
        stopProcess(press);
        xdotool({QStringLiteral("keyup"), QStringLiteral("a")});
    });
    QVERIFY(press.waitForStarted());
    bool seen = false;
    while (press.state() != QProcess::NotRunning) {
        seen = seen || held(30);
        std::this_thread::sleep_for(pollPeriod);
        press.waitForFinished(0);
    }
    QCOMPARE(press.exitCode(), 0);
    QVERIFY2(seen, "a press of 150 ms was not seen");
    QTRY_VERIFY_WITH_TIMEOUT(!held(30), reactionTimeoutMs);
}

void RawKeysTest::focusChangesChangeNothing() {
    QProcess first;
    QProcess second;
    const auto stop = qScopeGuard([&] {
        stopProcess(first);
        stopProcess(second);
    });
    const auto one =
        startOtherWindow(*x_, xserver_.environment(), first, QStringLiteral("raw-keys-one"));
    const auto two =
        startOtherWindow(*x_, xserver_.environment(), second, QStringLiteral("raw-keys-two"));
    QVERIFY(one && two);
    const auto focus = [&](WindowId window) {
        return xdotool(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)});
    };

    QVERIFY(focus(*one));
    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("a")}));
    const auto release = qScopeGuard([&] {
        xdotool({QStringLiteral("keyup"), QStringLiteral("a")});
    });
    QTRY_VERIFY_WITH_TIMEOUT(held(30), reactionTimeoutMs);
    // The key stays held while the focus goes elsewhere, and its release there counts.
    QVERIFY(focus(*two));
    QTest::qWait(100);
    QVERIFY(held(30));
    QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("a")}));
    QTRY_VERIFY_WITH_TIMEOUT(!held(30), reactionTimeoutMs);
    QVERIFY(focus(*one));
    QTest::qWait(100);
    QVERIFY(!held(30));
}

// Polled as the game does, every control tick: a key let go while another client holds the
// keyboard is seen released by the second tick after, though its release never comes as an event.
void RawKeysTest::releasedDuringAGrab() {
    QVERIFY(key(true, QStringLiteral("a")));
    const auto release = qScopeGuard([&] { key(false, QStringLiteral("a")); });
    QTRY_VERIFY_WITH_TIMEOUT(held(30), reactionTimeoutMs);
    KeyboardGrab grab(qgetenv("DISPLAY"));
    QVERIFY(grab.active());
    for (int poll = 0; poll < 5; ++poll) {
        QVERIFY(held(30));
        std::this_thread::sleep_for(pollPeriod);
    }

    // Polled all along, so that no poll comes after a pause long enough to wait for a key map.
    QProcess letGo;
    letGo.setProcessEnvironment(xserver_.environment());
    letGo.start(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("a")});
    QVERIFY(letGo.waitForStarted());
    while (letGo.state() != QProcess::NotRunning) {
        held(30);
        std::this_thread::sleep_for(pollPeriod);
        letGo.waitForFinished(0);
    }
    QCOMPARE(letGo.exitCode(), 0);
    const auto releasedAt = std::chrono::steady_clock::now();
    int polls = 0;
    bool stillHeld = true;
    while (stillHeld && polls < 50) {
        std::this_thread::sleep_for(pollPeriod);
        stillHeld = held(30);
        ++polls;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - releasedAt);
    QVERIFY2(
        polls <= pollsToSeeAGrabbedRelease,
        qPrintable(QStringLiteral("released after %1 polls, %2 ms").arg(polls).arg(took.count())));
    grab.release();
    QTest::qWait(100);
    QVERIFY(!held(30));
}

// A key pressed while another client holds the keyboard is not seen, even by the key maps asked
// for meanwhile (another key held keeps them coming), nor after the grab while it stays down.
void RawKeysTest::pressedDuringAGrab() {
    QVERIFY(key(true, QStringLiteral("Down")));
    const auto release = qScopeGuard([&] {
        key(false, QStringLiteral("a"));
        key(false, QStringLiteral("Down"));
    });
    QTRY_VERIFY_WITH_TIMEOUT(held(208), reactionTimeoutMs);
    KeyboardGrab grab(qgetenv("DISPLAY"));
    QVERIFY(grab.active());
    QVERIFY(key(true, QStringLiteral("a")));
    for (int poll = 0; poll < 20; ++poll) {
        QVERIFY(!held(30));
        std::this_thread::sleep_for(pollPeriod);
    }
    QVERIFY(held(208));
    grab.release();
    for (int poll = 0; poll < 20; ++poll) {
        QVERIFY(!held(30));
        std::this_thread::sleep_for(pollPeriod);
    }
    // Let go and pressed again with nobody grabbing, it counts.
    QVERIFY(key(false, QStringLiteral("a")));
    QVERIFY(key(true, QStringLiteral("a")));
    QTRY_VERIFY_WITH_TIMEOUT(held(30), reactionTimeoutMs);
}

// The first poll after listening starts sees the keys held then, and none let go while nothing
// listened.
void RawKeysTest::firstPollAfterListening_data() {
    QTest::addColumn<bool>("heldWhileListening");
    QTest::addColumn<bool>("heldAtStart");
    QTest::newRow("held since before") << false << true;
    QTest::newRow("let go while nothing listened") << true << false;
    QTest::newRow("held throughout") << true << true;
}

void RawKeysTest::firstPollAfterListening() {
    QFETCH(bool, heldWhileListening);
    QFETCH(bool, heldAtStart);
    const auto release = qScopeGuard([&] { key(false, QStringLiteral("a")); });
    source_->setListening(false);
    if (heldWhileListening) {
        source_->setListening(true);
        QVERIFY(key(true, QStringLiteral("a")));
        QTRY_VERIFY_WITH_TIMEOUT(held(30), reactionTimeoutMs);
        source_->setListening(false);
    }
    QVERIFY(key(heldAtStart, QStringLiteral("a")));
    QVERIFY(!held(30));
    source_->setListening(true);
    QCOMPARE(held(30), heldAtStart);
}

// Keys typed while nothing listens are not sent to the game at all.
void RawKeysTest::nothingReceivedWhileNotListening() {
    source_->setListening(false);
    const std::uint64_t before = source_->keyEventsReceived();
    QVERIFY(x_->pressLikeAPerson({QStringLiteral("q"), QStringLiteral("w")}));
    QTest::qWait(100);
    QCOMPARE(source_->keyEventsReceived(), before);
    source_->setListening(true);
    QVERIFY(x_->pressLikeAPerson({QStringLiteral("q"), QStringLiteral("w")}));
    QTRY_COMPARE_WITH_TIMEOUT(source_->keyEventsReceived(), before + 4, reactionTimeoutMs);
}

// Nothing is dispatched during the pause, as during the key capture's: the events wait unread.
// A release made during another client's grab never comes as an event: only the fresh key map
// that the first poll after the pause waits for shows it.
void RawKeysTest::firstPollAfterAPause_data() {
    QTest::addColumn<bool>("heldBefore");
    QTest::addColumn<bool>("grabbed");
    QTest::newRow("released during the pause") << true << false;
    QTest::newRow("pressed during the pause") << false << false;
    QTest::newRow("released under a grab during the pause") << true << true;
}

void RawKeysTest::firstPollAfterAPause() {
    QFETCH(bool, heldBefore);
    QFETCH(bool, grabbed);
    const auto release = qScopeGuard([&] { key(false, QStringLiteral("a")); });
    if (heldBefore) {
        QVERIFY(key(true, QStringLiteral("a")));
        QTRY_VERIFY_WITH_TIMEOUT(held(30), reactionTimeoutMs);
    }
    QCOMPARE(held(30), heldBefore);

    const auto pauseEnds = std::chrono::steady_clock::now() + pauseLength;
    {
        std::optional<KeyboardGrab> grab;
        if (grabbed) {
            grab.emplace(qgetenv("DISPLAY"));
            QVERIFY(grab->active());
        }
        QVERIFY(key(!heldBefore, QStringLiteral("a")));
    }
    std::this_thread::sleep_until(pauseEnds);
    QCOMPARE(held(30), !heldBefore);
}

void RawKeysTest::noSourceWithoutGenericEvents() {
    // XInput 2's events travel as generic events; such a server still answers XInput 2's
    // requests, so the source must ask for both.
    XServer plain;
    QString error;
    QVERIFY2(plain.start(&error, WindowManagerKind::Openbox,
                         {QStringLiteral("-extension"), QStringLiteral("Generic Event Extension")}),
             qPrintable(error));
    const QByteArray testDisplay = qgetenv("DISPLAY");
    const auto restore = qScopeGuard([&] { qputenv("DISPLAY", testDisplay); });
    qputenv("DISPLAY", plain.display().toLocal8Bit());
    QVERIFY(X11RawKeySource::open() == nullptr);
}

QTEST_GUILESS_MAIN(RawKeysTest)
#include "test_e2e_raw_keys.moc"
