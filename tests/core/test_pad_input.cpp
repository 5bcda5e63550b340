// The gamepads merged into the keyboard record: after the keyboard's own state at each poll, with
// every other device call and answer the keyboard's own.
#include "FakeDirectInput.h"
#include "PadInputLibrary.h"
#include "cdkeyboard.h"

#include <QTest>

namespace {

struct ScriptedPads : PadStateSource {
    std::vector<std::uint8_t> held;
    int reads = 0;
    void addPadStates(std::span<std::uint8_t, 256> states) override {
        ++reads;
        for (std::uint8_t code : held)
            states[code] |= 0x80;
    }
    void setListening(bool) override {}
};

std::vector<int> heldCodes(const cdkeyboard& k) {
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code)
        if (k.Keys[static_cast<std::size_t>(code)])
            codes.push_back(code);
    return codes;
}

// The results of opening, draining and polling twice, and the calls the keyboard saw.
struct Run {
    std::vector<HRESULT> results;
    std::vector<std::string> calls;
    bool operator==(const Run&) const = default;
};

using Failure = void (*)(FakeDirectInput&);

Run openAndPoll(Failure failure, bool withPads) {
    FakeDirectInput keyboard;
    failure(keyboard);
    ScriptedPads pads;
    PadInputLibrary library(keyboard, pads);
    Run run;
    {
        cdkeyboard k(withPads ? static_cast<DirectInputLibrary*>(&library) : &keyboard);
        run.results = {KeyboardInit(k), KeyboardDrainBuffer(k), KeyboardPoll(k), KeyboardPoll(k)};
    }
    run.calls = keyboard.calls;
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class PadInputTest : public QObject {
    Q_OBJECT

private slots:
    void padsJoinTheKeys_data() {
        QTest::addColumn<std::vector<std::uint8_t>>("keys");
        QTest::addColumn<std::vector<std::uint8_t>>("padInputs");
        QTest::addColumn<std::vector<int>>("held");
        QTest::newRow("keys only") << std::vector<std::uint8_t>{30, 208}
                                   << std::vector<std::uint8_t>{} << std::vector<int>{30, 208};
        QTest::newRow("pads only")
            << std::vector<std::uint8_t>{} << std::vector<std::uint8_t>{240, 255}
            << std::vector<int>{240, 255};
        QTest::newRow("both") << std::vector<std::uint8_t>{44, 200}
                              << std::vector<std::uint8_t>{241, 248}
                              << std::vector<int>{44, 200, 241, 248};
    }
    void padsJoinTheKeys() {
        QFETCH(std::vector<std::uint8_t>, keys);
        QFETCH(std::vector<std::uint8_t>, padInputs);
        FakeDirectInput keyboard;
        ScriptedPads pads;
        PadInputLibrary library(keyboard, pads);
        cdkeyboard k(&library);
        KeyboardInit(k);
        for (std::uint8_t code : keys)
            keyboard.hold(code);
        pads.held = padInputs;
        KeyboardPoll(k);
        QTEST(heldCodes(k), "held");
        QCOMPARE(pads.reads, 1);
    }

    // As with the keyboard alone, a failed read is one poll with nothing held; the next poll
    // re-acquires and the one after reads the pads again.
    void failedKeyboardReadReleasesThePadsToo() {
        FakeDirectInput keyboard;
        ScriptedPads pads;
        PadInputLibrary library(keyboard, pads);
        cdkeyboard k(&library);
        KeyboardInit(k);
        keyboard.hold(30);
        pads.held = {242};
        keyboard.stateReadResults = {DIERR_INPUTLOST};
        KeyboardPoll(k);
        QCOMPARE(heldCodes(k), std::vector<int>{});
        KeyboardPoll(k);
        QCOMPARE(heldCodes(k), (std::vector<int>{30, 242}));
    }

    // Opening, draining, polling and releasing make the same calls on the keyboard and give the
    // same results with the pads as without, whichever step fails.
    void keyboardCallsUnchanged_data() {
        QTest::addColumn<Failure>("failure");
        QTest::newRow("none") << Failure([](FakeDirectInput&) {});
        QTest::newRow("no root") << Failure([](FakeDirectInput& f) { f.createResult = -1; });
        QTest::newRow("no device")
            << Failure([](FakeDirectInput& f) { f.createDeviceResult = DIERR_DEVICENOTREG; });
        QTest::newRow("format refused")
            << Failure([](FakeDirectInput& f) { f.setDataFormatResult = DIERR_INVALIDPARAM; });
        QTest::newRow("input lost") << Failure([](FakeDirectInput& f) {
            f.acquireResults = {DIERR_INPUTLOST};
            f.stateReadResults = {DIERR_NOTACQUIRED};
        });
        QTest::newRow("buffered read fails")
            << Failure([](FakeDirectInput& f) { f.eventReadResult = DIERR_NOTACQUIRED; });
    }
    void keyboardCallsUnchanged() {
        QFETCH(Failure, failure);
        const Run alone = openAndPoll(failure, false);
        const Run withPads = openAndPoll(failure, true);
        QCOMPARE(withPads.calls, alone.calls);
        QCOMPARE(withPads.results, alone.results);
    }
};

QTEST_APPLESS_MAIN(PadInputTest)
#include "test_pad_input.moc"
