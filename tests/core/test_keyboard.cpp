// The keyboard record on the scripted device: opening, its failure paths, polling, draining,
// clearing, re-acquiring, releasing, and the busy pause.
#include "FakeDirectInput.h"
#include "cdkeyboard.h"

#include <QTest>
#include <algorithm>
#include <chrono>
#include <optional>

namespace {

using Calls = std::vector<std::string>;

// Counts entries of Keys that are true, so a test can also notice a key held that it did not name.
int heldCount(const cdkeyboard& k) {
    return static_cast<int>(std::count(k.Keys.begin(), k.Keys.end(), true));
}

} // namespace

// Each test scripts a FakeDirectInput, hands it to a cdkeyboard and then checks the record and the
// list of calls the fake saw. stateReadResults and acquireResults are queues: each read or Acquire
// takes one answer, and once the queue is empty the call succeeds. The fake is declared before the
// keyboard because the keyboard's destructor still makes release calls on it.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initOpensInBackgroundSharedModeWithSixteenEvents() {
        FakeDirectInput input;
        cdkeyboard k(&input);
        // Starts away from zero, so the zero checked below must come from KeyboardInit.
        k.EventCount = 9;
        QCOMPARE(KeyboardInit(k), DI_OK);
        QCOMPARE(input.version, 0x0800u);
        QCOMPARE(input.cooperativeWindow, 0u);
        // Background (8) plus non-exclusive (2) gives 10.
        QCOMPARE(input.cooperativeFlags, 10u);
        // The property is a header of four 4-byte fields, 16 bytes, followed by the 4-byte value:
        // 20 in all.
        QCOMPARE(input.bufferSizeProperty.dwSize, 20u);
        QCOMPARE(input.bufferSizeProperty.dwHeaderSize, 16u);
        // Object 0 addressed by method 0 means the property applies to the whole device, not to
        // one key.
        QCOMPARE(input.bufferSizeProperty.dwObj, 0u);
        QCOMPARE(input.bufferSizeProperty.dwHow, 0u);
        QCOMPARE(input.bufferSizeProperty.dwData, 16u);
        QCOMPARE(k.EventCount, 0u);
        QVERIFY(k.InputRoot && k.KeyboardDevice);
    }

    // A failing step returns its code at once and leaves the record as far as it got.
    void initFailurePaths_data() {
        QTest::addColumn<int>("failingStep");
        QTest::addColumn<bool>("rootSet");
        QTest::addColumn<bool>("deviceSet");
        QTest::addColumn<int>("callCount");
        QTest::newRow("root") << 1 << false << false << 1;
        QTest::newRow("device") << 2 << true << false << 2;
        QTest::newRow("format") << 3 << true << true << 3;
        QTest::newRow("access") << 4 << true << true << 4;
        QTest::newRow("buffer") << 5 << true << true << 5;
    }
    void initFailurePaths() {
        QFETCH(int, failingStep);
        // Gives each step its own code, so the comparison also shows that the code came from the
        // step that failed. Subtracting 1 to 5 keeps the value negative, which is what marks an
        // HRESULT as a failure.
        const HRESULT failure = DIERR_GENERIC - failingStep;
        FakeDirectInput input;
        // Listed in the order KeyboardInit makes the calls; failingStep counts from 1, hence the
        // index minus one. A new step in the opening has to be inserted here at its place, and the
        // rows renumbered.
        HRESULT* results[] = {&input.createResult, &input.createDeviceResult,
                              &input.setDataFormatResult, &input.setCooperativeLevelResult,
                              &input.setBufferSizeResult};
        *results[failingStep - 1] = failure;
        cdkeyboard k(&input);
        k.EventCount = 7;
        QCOMPARE(KeyboardInit(k), failure);
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH.
        QTEST(static_cast<bool>(k.InputRoot), "rootSet");
        QTEST(static_cast<bool>(k.KeyboardDevice), "deviceSet");
        // The count equals the failing step's number: nothing is called after the failure, not
        // even a release, while the record is alive.
        QTEST(static_cast<int>(input.calls.size()), "callCount");
        // The old count survives because KeyboardInit resets it only after these five steps have
        // succeeded.
        QCOMPARE(k.EventCount, 7u);
    }

    void noLibraryFailsTheFirstStep() {
        cdkeyboard k(nullptr);
        QVERIFY(FAILED(KeyboardInit(k)));
        QVERIFY(!k.InputRoot && !k.KeyboardDevice);
        // Draining without a device is a success that does nothing, so callers need not check
        // whether opening worked.
        QCOMPARE(KeyboardDrainBuffer(k), DI_OK);
    }

    // A closed keyboard (never opened, or failed before it had a device) leaves Keys alone.
    void pollOnClosedKeyboardLeavesKeys_data() {
        QTest::addColumn<bool>("tryToOpen");
        QTest::newRow("before init") << false;
        QTest::newRow("device not created") << true;
    }
    void pollOnClosedKeyboardLeavesKeys() {
        QFETCH(bool, tryToOpen);
        FakeDirectInput input;
        input.createDeviceResult = DIERR_DEVICENOTREG;
        // Key 30 is down on the fake, so Keys[30] would turn true if the poll read anything.
        input.hold(30);
        cdkeyboard k(&input);
        if (tryToOpen)
            KeyboardInit(k);
        // A poll that released the keys would lose this mark; only InputClear, which needs no
        // device, takes it away.
        k.Keys[5] = true;
        QCOMPARE(KeyboardPoll(k), DI_OK);
        QVERIFY(k.Keys[5]);
        QVERIFY(!k.Keys[30]);
        InputClear(k);
        QCOMPARE(heldCount(k), 0);
    }

    void pollReportsEveryHeldKey() {
        FakeDirectInput input;
        cdkeyboard k(&input);
        KeyboardInit(k);
        // Includes both ends of the table, 0 and 255.
        for (std::uint8_t code : {std::uint8_t{0}, std::uint8_t{30}, std::uint8_t{44},
                                  std::uint8_t{200}, std::uint8_t{255}})
            input.hold(code);
        input.keys[100] = 0x7F; // only the high bit means held
        QCOMPARE(KeyboardPoll(k), DI_OK);
        QCOMPARE(heldCount(k), 5);
        QVERIFY(k.Keys[0] && k.Keys[30] && k.Keys[44] && k.Keys[200] && k.Keys[255]);
        QVERIFY(!k.Keys[100]);
        input.release(30);
        KeyboardPoll(k);
        QVERIFY(!k.Keys[30]);
        QCOMPARE(heldCount(k), 4);
    }

    void failedReadReleasesAllKeysAndReacquires() {
        FakeDirectInput input;
        cdkeyboard k(&input);
        KeyboardInit(k);
        input.hold(30);
        input.hold(208);
        // One failure only: the first poll takes it, and the second poll reads normally.
        input.stateReadResults = {DIERR_INPUTLOST};
        // Drops the calls made while opening, so the list below holds the poll's own calls.
        input.calls.clear();
        // The failed read is not passed on: the poll answers DI_OK and shows it only as released
        // keys.
        QCOMPARE(KeyboardPoll(k), DI_OK);
        QCOMPARE(heldCount(k), 0);
        // There is no second read after Acquire in the same poll, so the held keys come back one
        // poll later.
        QCOMPARE(input.calls, (Calls{"GetDeviceState", "Acquire"}));
        KeyboardPoll(k);
        QVERIFY(k.Keys[30] && k.Keys[208]);
    }

    // Acquire answering "input lost" is tried again, but never more than a bounded number of times.
    void reacquireIsBounded_data() {
        QTest::addColumn<int>("lostAnswers");
        QTest::addColumn<int>("acquireCalls");
        QTest::newRow("regained at once") << 0 << 1;
        // Two lost answers and then a success make three calls.
        QTest::newRow("regained on the third try") << 2 << 3;
        // The 1000 answers must outnumber maxAcquireAttempts, or the queue would run dry and
        // Acquire would succeed before the bound is reached.
        QTest::newRow("never regained") << 1000 << maxAcquireAttempts;
    }
    void reacquireIsBounded() {
        QFETCH(int, lostAnswers);
        FakeDirectInput input;
        cdkeyboard k(&input);
        KeyboardInit(k);
        input.calls.clear();
        input.stateReadResults = {DIERR_NOTACQUIRED};
        // Filled after KeyboardInit, which calls Acquire itself and would otherwise use up the
        // first answer.
        input.acquireResults.assign(lostAnswers, DIERR_INPUTLOST);
        KeyboardPoll(k);
        QTEST(static_cast<int>(std::count(input.calls.begin(), input.calls.end(), "Acquire")),
              "acquireCalls");
    }

    void otherAcquireFailureIsNotRetried() {
        FakeDirectInput input;
        cdkeyboard k(&input);
        KeyboardInit(k);
        input.calls.clear();
        input.stateReadResults = {DIERR_NOTACQUIRED};
        // The second answer is bait: a retry after DIERR_GENERIC would show up as another Acquire
        // in the list.
        input.acquireResults = {DIERR_GENERIC, DIERR_INPUTLOST};
        KeyboardPoll(k);
        QCOMPARE(input.calls, (Calls{"GetDeviceState", "Acquire"}));
    }

    void failedAcquireAtInitIsReturnedAndMendedByFirstPoll() {
        FakeDirectInput input;
        // A single lost answer: if KeyboardInit retried as the poll does, its second Acquire would
        // succeed and it would return DI_OK.
        input.acquireResults = {DIERR_INPUTLOST};
        input.stateReadResults = {DIERR_NOTACQUIRED};
        input.hold(57);
        cdkeyboard k(&input);
        k.EventCount = 3;
        QCOMPARE(KeyboardInit(k), DIERR_INPUTLOST);
        // The count is already reset although Acquire failed, unlike after a failure in the
        // earlier steps.
        QCOMPARE(k.EventCount, 0u);
        // The first poll's read fails, so it releases the keys and acquires; the second reads key
        // 57.
        KeyboardPoll(k);
        QCOMPARE(heldCount(k), 0);
        KeyboardPoll(k);
        QVERIFY(k.Keys[57]);
    }

    // Partly open: the device exists without its settings; reads fail, keys read released.
    void partlyOpenKeyboardReadsReleased() {
        FakeDirectInput input;
        input.setCooperativeLevelResult = DIERR_INVALIDPARAM;
        input.stateReadResults = {DIERR_NOTACQUIRED, DIERR_NOTACQUIRED};
        input.hold(30);
        cdkeyboard k(&input);
        QCOMPARE(KeyboardInit(k), DIERR_INVALIDPARAM);
        // Set beforehand to show that a failed read releases keys, whereas a poll with no device
        // leaves them.
        k.Keys[30] = true;
        input.calls.clear();
        KeyboardPoll(k);
        QVERIFY(!k.Keys[30]);
        QCOMPARE(input.calls, (Calls{"GetDeviceState", "Acquire"}));
    }

    void drainTakesBufferedEvents() {
        FakeDirectInput input;
        cdkeyboard k(&input);
        KeyboardInit(k);
        // Four more events than the record can take in one call, so the drains yield 16, then 4,
        // then 0.
        input.bufferedEvents.assign(20, DIDEVICEOBJECTDATA{30, 0x80, 0, 0, 0});
        QCOMPARE(KeyboardDrainBuffer(k), DI_OK);
        QCOMPARE(input.eventElementSize, 20u);
        // Flags of 0 remove the events from the device's buffer as they are read, instead of only
        // peeking at them.
        QCOMPARE(input.eventFlags, 0u);
        QCOMPARE(k.EventCount, 16u);
        QCOMPARE(k.Events[15].dwOfs, 30u);
        QCOMPARE(input.bufferedEvents.size(), std::size_t{4});
        KeyboardDrainBuffer(k);
        QCOMPARE(k.EventCount, 4u);
        KeyboardDrainBuffer(k);
        QCOMPARE(k.EventCount, 0u);
    }

    void failedDrainReacquiresAndKeepsTheCountTheCallLeft() {
        FakeDirectInput input;
        cdkeyboard k(&input);
        KeyboardInit(k);
        input.eventReadResult = DIERR_NOTACQUIRED;
        // One lost answer followed by success gives the two Acquire calls below: the drain retries
        // in the same way as the poll.
        input.acquireResults = {DIERR_INPUTLOST};
        input.calls.clear();
        QCOMPARE(KeyboardDrainBuffer(k), DI_OK);
        QCOMPARE(input.calls, (Calls{"GetDeviceData", "Acquire", "Acquire"}));
        // The count was 0 after opening. The drain puts the capacity, 16, in it before the call,
        // and the failed call leaves it there.
        QCOMPARE(k.EventCount, 16u);
    }

    void clearReleasesKeysAndButtonsOnly() {
        FakeDirectInput input;
        cdkeyboard k(&input);
        KeyboardInit(k);
        k.Keys.fill(true);
        k.Buttons8.fill(1);
        k.Buttons32.fill(1);
        k.EventCount = 5;
        input.calls.clear();
        InputClear(k);
        QCOMPARE(heldCount(k), 0);
        QVERIFY(std::all_of(k.Buttons8.begin(), k.Buttons8.end(), [](auto b) { return b == 0; }));
        QVERIFY(std::all_of(k.Buttons32.begin(), k.Buttons32.end(), [](auto b) { return b == 0; }));
        // Clearing leaves the buffered events' count alone and, as the next check shows, never
        // reaches the device.
        QCOMPARE(k.EventCount, 5u);
        QVERIFY(input.calls.empty());
    }

    void releasesDeviceBeforeRoot() {
        FakeDirectInput input;
        {
            // The inner scope destroys the keyboard while the fake still exists to record the
            // releases. The device goes first because it was created from the root.
            cdkeyboard k(&input);
            KeyboardInit(k);
            input.calls.clear();
        }
        QCOMPARE(input.calls, (Calls{"ReleaseDevice", "ReleaseRoot"}));
    }

    // The pause spends every counted iteration and lasts at least n ms of wall time, which is
    // what gives a player the time to let go of the key just taken.
    void busyDelaySpendsEveryIterationAndItsTime_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<std::uint64_t>("iterations");
        QTest::newRow("0") << 0 << std::uint64_t{1};
        // The counts follow (50n + 1) squared: 51 * 51 = 2601 for 1, and 20001 * 20001 = 400040001
        // for 400. The largest 16-bit n gives more than 32 bits can hold, hence the 64-bit count.
        QTest::newRow("1") << 1 << std::uint64_t{51 * 51};
        QTest::newRow("400") << 400 << std::uint64_t{400040001};
    }
    void busyDelaySpendsEveryIterationAndItsTime() {
        QFETCH(int, n);
        QFETCH(std::uint64_t, iterations);
        const auto start = std::chrono::steady_clock::now();
        QCOMPARE(BusyDelay(static_cast<std::uint16_t>(n)), iterations);
        // Only a lower bound is checked, so a slow or busy machine cannot fail the test; the
        // steady clock is not moved by changes to the system time.
        QVERIFY(std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(n));
    }
};

// Runs the tests without creating an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(KeyboardTest)
#include "test_keyboard.moc"
