// The snapshot keyboard device: DirectInput's rules around a source of key states, including a
// source that stops answering (a lost display connection) and comes back.
#include "SnapshotInput.h"
#include "cdkeyboard.h"

#include <QTest>

namespace {

struct ScriptedSource : KeyStateSource {
    bool available = true;
    KeyStates states{};
    bool readKeyStates(KeyStates& out) override {
        if (available)
            out = states;
        return available;
    }
    void setListening(bool) override {}
};

} // namespace

class SnapshotInputTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardOpensAndReadsTheSource() {
        ScriptedSource source;
        SnapshotInputLibrary library(source);
        cdkeyboard k(&library);
        QCOMPARE(KeyboardInit(k), DI_OK);
        QCOMPARE(KeyboardDrainBuffer(k), DI_OK);
        QCOMPARE(k.EventCount, 0u);
        source.states[200] = 0x80;
        KeyboardPoll(k);
        QVERIFY(k.Keys[200]);
    }

    void lostSourceReadsReleasedUntilItReturns() {
        ScriptedSource source;
        SnapshotInputLibrary library(source);
        cdkeyboard k(&library);
        KeyboardInit(k);
        source.states[30] = 0x80;
        source.available = false;
        KeyboardPoll(k);
        QVERIFY(!k.Keys[30]);
        KeyboardPoll(k);
        QVERIFY(!k.Keys[30]);
        source.available = true;
        // The first poll after the source returns re-acquires; the next one reads.
        KeyboardPoll(k);
        KeyboardPoll(k);
        QVERIFY(k.Keys[30]);
    }

    void deviceRules() {
        ScriptedSource source;
        SnapshotInputLibrary library(source);
        std::unique_ptr<DirectInput8> root;
        QCOMPARE(library.DirectInput8Create(0x0700, root), DIERR_INVALIDPARAM);
        QCOMPARE(library.DirectInput8Create(DIRECTINPUT_VERSION, root), DI_OK);
        std::unique_ptr<DirectInputDevice8> device;
        QCOMPARE(root->CreateSysKeyboard(device), DI_OK);

        std::array<std::uint8_t, 256> state{};
        QCOMPARE(device->GetDeviceState(256, state.data()), DIERR_NOTACQUIRED);
        QCOMPARE(device->Acquire(), DIERR_INVALIDPARAM); // no format yet
        QCOMPARE(device->SetCooperativeLevel(0, DISCL_EXCLUSIVE | DISCL_BACKGROUND),
                 DIERR_INVALIDPARAM);
        QCOMPARE(device->SetCooperativeLevel(0, DISCL_NONEXCLUSIVE), DIERR_INVALIDPARAM);
        QCOMPARE(device->SetCooperativeLevel(0, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), DI_OK);
        QCOMPARE(device->SetDataFormat(c_dfDIKeyboard), DI_OK);
        QCOMPARE(device->Acquire(), DI_OK);
        QCOMPARE(device->SetDataFormat(c_dfDIKeyboard), DIERR_ACQUIRED);
        QCOMPARE(device->GetDeviceState(128, state.data()), DIERR_INVALIDPARAM);
        std::uint32_t count = 16;
        DIDEVICEOBJECTDATA events[16];
        QCOMPARE(device->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), events, count, 0),
                 DIERR_NOTBUFFERED);
    }
};

QTEST_APPLESS_MAIN(SnapshotInputTest)
#include "test_snapshot_input.moc"
