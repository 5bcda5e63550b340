// The keyboard record on the raw key events of a real X server, keys pressed through XTest: what
// it reads after presses and releases (a short one too), across focus changes, while another
// client grabs the keyboard, and on the first poll after a pause in which nothing was dispatched;
// and no raw key source on a server that cannot send the events.
#include "ChildProcess.h"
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
#include <thread>
#include <xcb/xcb.h>

namespace {

constexpr int reactionTimeoutMs = 1000;
// Longer than the game's control ticks: the first poll after it waits for a fresh key map.
constexpr std::chrono::milliseconds pauseLength{400};
// A quick press of a person's; the game's control tick polls every 10 ms.
constexpr double shortPressSeconds = 0.15;
constexpr std::chrono::milliseconds pollPeriod{10};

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
    void firstPollAfterAPause_data();
    void firstPollAfterAPause();
    void noSourceWithoutGenericEvents();

private:
    bool held(int scanCode);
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

void RawKeysTest::releasedDuringAGrab() {
    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("a")}));
    const auto release = qScopeGuard([&] {
        xdotool({QStringLiteral("keyup"), QStringLiteral("a")});
    });
    QTRY_VERIFY_WITH_TIMEOUT(held(30), reactionTimeoutMs);

    // Another client takes the keyboard, as a menu or a window switcher does.
    xcb_connection_t* other = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    const auto disconnect = qScopeGuard([&] { xcb_disconnect(other); });
    QVERIFY(xcb_connection_has_error(other) == 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_grab_keyboard_reply_t* grab =
        xcb_grab_keyboard_reply(other,
                                xcb_grab_keyboard(other, 1, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr);
    QVERIFY(grab != nullptr && grab->status == XCB_GRAB_STATUS_SUCCESS);
    std::free(grab);

    QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("a")}));
    // Polled as the game does, every control tick, while the grab lasts.
    QTRY_VERIFY_WITH_TIMEOUT(!held(30), reactionTimeoutMs);
    xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
    xcb_flush(other);
    QTest::qWait(100);
    QVERIFY(!held(30));
}

void RawKeysTest::firstPollAfterAPause_data() {
    QTest::addColumn<bool>("heldBefore");
    QTest::newRow("released during the pause") << true;
    QTest::newRow("pressed during the pause") << false;
}

void RawKeysTest::firstPollAfterAPause() {
    QFETCH(bool, heldBefore);
    const auto release = qScopeGuard([&] {
        xdotool({QStringLiteral("keyup"), QStringLiteral("a")});
    });
    if (heldBefore) {
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("a")}));
        QTRY_VERIFY_WITH_TIMEOUT(held(30), reactionTimeoutMs);
    }
    QCOMPARE(held(30), heldBefore);

    // Nothing is dispatched meanwhile, as during the key capture's pause: the event waits unread.
    const auto pauseEnds = std::chrono::steady_clock::now() + pauseLength;
    QVERIFY(xdotool(
        {heldBefore ? QStringLiteral("keyup") : QStringLiteral("keydown"), QStringLiteral("a")}));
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
