// Linux key codes to the keyboard record's scan codes, over every key of a 105-key keyboard.
#include "ScanCodes.h"

#include <QTest>

class ScanCodesTest : public QObject {
    Q_OBJECT

private slots:
    // The suffix u matters: the table checks each value's type against its column, so the key code
    // must be a uint and the scan code an int.
    void keyboardKeys_data() {
        QTest::addColumn<uint>("evdev");
        QTest::addColumn<int>("scanCode");
        // The main block, function keys and keypad share their codes with the PC's scan codes.
        QTest::newRow("Esc") << 1u << 1;
        QTest::newRow("1") << 2u << 2;
        QTest::newRow("0") << 11u << 11;
        QTest::newRow("Backspace") << 14u << 14;
        QTest::newRow("Tab") << 15u << 15;
        QTest::newRow("Q") << 16u << 16;
        QTest::newRow("Enter") << 28u << 28;
        QTest::newRow("left Ctrl") << 29u << 29;
        QTest::newRow("A") << 30u << 30;
        QTest::newRow("grave") << 41u << 41;
        QTest::newRow("left Shift") << 42u << 42;
        QTest::newRow("backslash") << 43u << 43;
        QTest::newRow("Z") << 44u << 44;
        QTest::newRow("slash") << 53u << 53;
        QTest::newRow("right Shift") << 54u << 54;
        QTest::newRow("keypad *") << 55u << 55;
        QTest::newRow("left Alt") << 56u << 56;
        QTest::newRow("Space") << 57u << 57;
        QTest::newRow("Caps Lock") << 58u << 58;
        QTest::newRow("F1") << 59u << 59;
        QTest::newRow("F10") << 68u << 68;
        QTest::newRow("Num Lock") << 69u << 69;
        QTest::newRow("Scroll Lock") << 70u << 70;
        QTest::newRow("keypad 7") << 71u << 71;
        QTest::newRow("keypad -") << 74u << 74;
        QTest::newRow("keypad +") << 78u << 78;
        QTest::newRow("keypad 0") << 82u << 82;
        QTest::newRow("keypad .") << 83u << 83;
        QTest::newRow("102nd key") << 86u << 86;
        QTest::newRow("F11") << 87u << 87;
        QTest::newRow("F12") << 88u << 88;
        // Keys sent with the E0 prefix on a PC.
        QTest::newRow("keypad Enter") << 96u << 156;
        // Many of these codes are the scan code of a main-block or keypad key plus 128: right Ctrl
        // is 29 + 128 = 157, keypad / is slash's 53 + 128 = 181, and Home is keypad 7's 71 + 128 =
        // 199.
        QTest::newRow("right Ctrl") << 97u << 157;
        QTest::newRow("keypad /") << 98u << 181;
        QTest::newRow("Print Screen") << 99u << 183;
        QTest::newRow("right Alt") << 100u << 184;
        QTest::newRow("Home") << 102u << 199;
        QTest::newRow("Up") << 103u << 200;
        QTest::newRow("Page Up") << 104u << 201;
        // The scan codes skip numbers here while the key codes run on: 104, 105, 106 and 107 give
        // 201, 203, 205 and 207. No single offset covers this block.
        QTest::newRow("Left") << 105u << 203;
        QTest::newRow("Right") << 106u << 205;
        QTest::newRow("End") << 107u << 207;
        QTest::newRow("Down") << 108u << 208;
        QTest::newRow("Page Down") << 109u << 209;
        QTest::newRow("Insert") << 110u << 210;
        QTest::newRow("Delete") << 111u << 211;
        // Pause falls outside the order of its neighbours: 197 is Num Lock's 69 + 128.
        QTest::newRow("Pause") << 119u << 197;
        QTest::newRow("left Win") << 125u << 219;
        QTest::newRow("right Win") << 126u << 220;
        QTest::newRow("Menu") << 127u << 221;
    }
    // Each row is checked through both entry points. A is key code 30 and keycode 38, and both
    // must give 30. The expected value is wrapped in an optional, so a key without a scan code
    // fails the comparison; the cast to eight bits loses nothing, as the largest row is 221.
    void keyboardKeys() {
        QFETCH(uint, evdev);
        QFETCH(int, scanCode);
        QCOMPARE(scanCodeOfEvdev(evdev), std::optional<std::uint8_t>(scanCode));
        // X11 and Wayland report the same key 8 higher.
        QCOMPARE(scanCodeOfXkbKeycode(evdev + 8), std::optional<std::uint8_t>(scanCode));
    }

    // The rows take the reserved code below Esc, a gap between F12's 88 and keypad Enter's 96, a
    // code just past Delete's 111, and two values far beyond the keyboard, which a lookup has to
    // refuse rather than use as an index.
    void unknownCodesHaveNoScanCode_data() {
        QTest::addColumn<uint>("evdev");
        QTest::newRow("reserved 0") << 0u;
        QTest::newRow("katakana 90") << 90u;
        QTest::newRow("macro 112") << 112u;
        QTest::newRow("mouse button") << 272u;
        QTest::newRow("huge") << 0xFFFFFFFFu;
    }
    void unknownCodesHaveNoScanCode() {
        QFETCH(uint, evdev);
        QCOMPARE(scanCodeOfEvdev(evdev), std::nullopt);
    }

    // Taking 8 from these in unsigned arithmetic would wrap, 7 becoming 0xFFFFFFFF, so they need
    // an empty answer of their own.
    void xkbKeycodesBelowEightAreNotKeys() {
        for (std::uint32_t keycode = 0; keycode < 8; ++keycode)
            QCOMPARE(scanCodeOfXkbKeycode(keycode), std::nullopt);
    }

    // No two keys share a scan code: a held key never reads as another.
    void scanCodesAreDistinct() {
        // Counts how many key codes lead to each scan code; 256 slots cover every value of a byte.
        // The loop goes well past the rows above, so a stray mapping they do not list is caught
        // when its count reaches 2.
        std::array<int, 256> owners{};
        for (std::uint32_t evdev = 0; evdev < 1024; ++evdev)
            if (const auto code = scanCodeOfEvdev(evdev))
                QVERIFY2(++owners[*code] == 1,
                         qPrintable(QString("scan code %1 given twice").arg(*code)));
    }
};

QTEST_APPLESS_MAIN(ScanCodesTest)
#include "test_scan_codes.moc"
