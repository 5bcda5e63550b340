// Key states kept from a stream of presses and releases, set right by key maps asked for in the
// same stream: which event counts before an answer and which after it, and which keys an answer
// may press.
#include "RawKeyTracker.h"

#include <QTest>

namespace {

constexpr std::uint32_t keycodeOfA = 30 + 8; // X key codes are evdev codes plus 8
constexpr std::uint32_t keycodeOfDown = 108 + 8;
std::uint32_t keycodeOf(QChar key) {
    return key == u'A' ? keycodeOfA : keycodeOfDown;
}

// Runs a script of steps separated by spaces:
//   +A@5  A pressed, the event stamped with request 5 (D is the Down arrow)
//   -A@5  A released
//   ?7    a key map asked for with request 7, whose answer may only release keys
//   =7    the same, at the first look after listening starts: its answer may press keys too
//   !AD   its answer, with the keys listed down (none for a bare "!")
void run(RawKeyTracker& tracker, const QString& script) {
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step.startsWith(u'+') || step.startsWith(u'-')) {
            tracker.keyEvent(keycodeOf(step[1]), step[0] == u'+', step.mid(3).toUInt());
        } else if (step.startsWith(u'?') || step.startsWith(u'=')) {
            tracker.keymapAsked(step.mid(1).toUInt(), step[0] == u'?'
                                                          ? RawKeyTracker::KeymapUse::ReleasesOnly
                                                          : RawKeyTracker::KeymapUse::Everything);
        } else {
            KeymapBits keymap{};
            for (QChar key : step.mid(1))
                keymap[keycodeOf(key) / 8] |= static_cast<std::uint8_t>(1U << (keycodeOf(key) % 8));
            tracker.keymapAnswered(keymap);
        }
    }
}

bool held(const RawKeyTracker& tracker, std::uint32_t keycode) {
    return (tracker.keysDown()[keycode / 8] & (1U << (keycode % 8))) != 0;
}

} // namespace

class RawKeyTrackerTest : public QObject {
    Q_OBJECT

private slots:
    void states_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("aHeld");
        QTest::addColumn<bool>("downHeld");
        QTest::newRow("press, then release") << "+A@1 -A@1" << false << false;
        QTest::newRow("each key on its own") << "+A@1 +D@1 -A@2" << false << true;
        QTest::newRow("a lost release lasts until the answer") << "+A@1 ?2 !" << false << false;
        QTest::newRow("a key the answer shows held stays held") << "+A@1 ?2 !A" << true << false;
        QTest::newRow("a press the stream did not bring is not taken") << "?2 !A" << false << false;
        QTest::newRow("first look: the keys already held are taken") << "=2 !A" << true << false;
        QTest::newRow("first look: a key the map shows released is released")
            << "+A@1 =2 !" << false << false;
        QTest::newRow("pressed after the request, read before the answer")
            << "?5 +A@5 !" << true << false;
        QTest::newRow("released after the request, read before the answer")
            << "+A@4 ?5 -A@5 !A" << false << false;
        QTest::newRow("pressed before the request, read after asking")
            << "?5 +A@4 !A" << true << false;
        QTest::newRow("pressed before the request, lost from the answer")
            << "?5 +A@4 !" << false << false;
        QTest::newRow("pressed and released before the request")
            << "?5 +A@3 -A@4 !" << false << false;
        QTest::newRow("a press the answer missed is not replayed")
            << "+A@3 ?5 +D@4 !A" << true << false;
        QTest::newRow("events after the answer") << "?5 !AD +A@5 -D@6" << true << false;
        QTest::newRow("request numbers wrap: the event after")
            << "?4294967295 +A@0 !" << true << false;
        QTest::newRow("request numbers wrap: the event before")
            << "?1 +A@4294967295 !" << false << false;
        QTest::newRow("a second answer replays only its own events")
            << "=5 +A@5 ! =8 -A@7 !A" << true << false;
        QTest::newRow("a second answer keeps the first one's use apart")
            << "=5 ! ?8 !AD" << false << false;
    }

    void states() {
        QFETCH(QString, script);
        QFETCH(bool, aHeld);
        QFETCH(bool, downHeld);
        RawKeyTracker tracker;
        run(tracker, script);
        QCOMPARE(held(tracker, keycodeOfA), aHeld);
        QCOMPARE(held(tracker, keycodeOfDown), downHeld);
        QCOMPARE(tracker.anyKeyDown(), aHeld || downHeld);
        QVERIFY(!tracker.keymapPending());
    }

    void answerIsAwaitedOnceAsked() {
        RawKeyTracker tracker;
        tracker.keymapAsked(3, RawKeyTracker::KeymapUse::ReleasesOnly);
        QVERIFY(tracker.keymapPending());
        tracker.keymapAnswered({});
        QVERIFY(!tracker.keymapPending());
    }

    void clearForgetsKeysAndAnswer() {
        RawKeyTracker tracker;
        run(tracker, "+A@1 +D@1 ?2");
        tracker.clear();
        QVERIFY(!tracker.anyKeyDown());
        QVERIFY(!tracker.keymapPending());
    }
};

QTEST_APPLESS_MAIN(RawKeyTrackerTest)
#include "test_raw_key_tracker.moc"
