// The datagram's codec: every field survives the trip in the fewest bytes, and what is out of range
// or not in its shortest form is refused.
#include "GameTerms.h"
#include "SessionMessage.h"

#include <QTest>

namespace {

// A message of the longest kind: every input unlike the one before.
SessionMessage fullMessage() {
    SessionMessage message;
    message.tick = 0xfedcba98;
    message.advantage = -7;
    message.inputsReceived = 123456;
    message.desyncMark = 77;
    message.firstInputTick = 0x01020304;
    for (std::size_t i = 0; i < SessionMessage::maxInputs; ++i) {
        SideInput input;
        input.control = static_cast<SideControl>(i % 3);
        input.computerLevel = static_cast<std::uint8_t>(i % 3);
        input.upHeld = i % 2 == 0;
        input.downHeld = i % 4 < 2;
        input.pointerMoves = static_cast<std::uint8_t>(250 + i);
        input.pointerRow = (i % 2 == 0 ? -1 : 1) * static_cast<std::int32_t>(i * 500);
        input.command = static_cast<MatchCommand>(i % 5);
        if (input.command == MatchCommand::Settings) {
            input.paddleSpeed = 255;
            input.ballSpeedMode = 3;
        }
        message.inputs.push_back(input);
    }
    message.hashMark = 99;
    message.hash = 0x8000'0000'0000'0001ULL;
    return message;
}

} // namespace

class SessionMessageTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldSurvivesTheTrip() {
        const SessionMessage message = fullMessage();
        const std::vector<std::uint8_t> bytes = encodeMessage(message);
        QCOMPARE(bytes.size(), 19u + 64u * 7u + 12u);
        const std::optional<SessionMessage> decoded = decodeMessage(bytes);
        QVERIFY(decoded.has_value());
        QVERIFY(*decoded == message);
    }

    // Ticks that hold their input cost one run: a datagram of 20 equal inputs is 31 bytes long.
    void equalInputsTravelAsOneRun() {
        SessionMessage message;
        message.inputs.assign(20, SideInput{.upHeld = true});
        const std::vector<std::uint8_t> bytes = encodeMessage(message);
        QCOMPARE(bytes.size(), 19u + 7u + 4u);
        QCOMPARE(decodeMessage(bytes)->inputs.size(), 20u);
    }

    void malformedDatagramsAreRefused_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        // A message of two runs: the run count at 18, the runs at 19 and 26 (count, then the
        // side byte, pointer count, row, command byte, speed), the hash mark at 33.
        QTest::newRow("a run of no ticks") << 19 << 0;
        QTest::newRow("more ticks than a datagram carries") << 19 << 64;
        QTest::newRow("a control past the computer") << 20 << 3;
        QTest::newRow("a fourth level") << 20 << 0x0C;
        QTest::newRow("a bit past the keys") << 20 << 0x40;
        QTest::newRow("the row -32768") << 23 << 0x80;
        QTest::newRow("a command past Settings") << 24 << 5;
        QTest::newRow("a speed without Settings") << 25 << 3;
        QTest::newRow("a mode without Settings") << 24 << 0x08;
        QTest::newRow("two runs of one input") << 27 << 0x10;
        QTest::newRow("more runs than inputs may be") << 18 << 65;
    }
    void malformedDatagramsAreRefused() {
        QFETCH(int, offset);
        QFETCH(int, value);
        SessionMessage message;
        message.inputs = {SideInput{.upHeld = true}, SideInput{}};
        std::vector<std::uint8_t> bytes = encodeMessage(message);
        QVERIFY(decodeMessage(bytes).has_value());
        bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
        QVERIFY(!decodeMessage(bytes).has_value());
    }

    // Settings travel with a paddle speed from 1 to 255 and a speed mode of the game's four, as a
    // greeting's settings do; anything else is refused.
    void settingsInRangeOnly_data() {
        QTest::addColumn<int>("commandByte");
        QTest::addColumn<int>("paddleSpeed");
        QTest::addColumn<bool>("accepted");
        constexpr int settings = static_cast<int>(MatchCommand::Settings);
        QTest::newRow("speed 1, random") << settings << 1 << true;
        QTest::newRow("speed 255, fast rising")
            << (settings | FastIncreasingSpeed << 3) << 255 << true;
        QTest::newRow("speed 3, steady") << (settings | SteadySpeed << 3) << 3 << true;
        QTest::newRow("speed 0") << settings << 0 << false;
        QTest::newRow("speed 0, rising") << (settings | IncreasingSpeed << 3) << 0 << false;
        QTest::newRow("a bit past the mode") << (settings | 0x20) << 3 << false;
    }
    void settingsInRangeOnly() {
        QFETCH(int, commandByte);
        QFETCH(int, paddleSpeed);
        SessionMessage message;
        message.inputs = {SideInput{.command = MatchCommand::Settings, .paddleSpeed = 5}};
        std::vector<std::uint8_t> bytes = encodeMessage(message);
        QVERIFY(decodeMessage(bytes).has_value());
        // The one run at 19: its count, the side byte, pointer count, row (22, 23), then the
        // command byte and the paddle speed.
        bytes[24] = static_cast<std::uint8_t>(commandByte);
        bytes[25] = static_cast<std::uint8_t>(paddleSpeed);
        const std::optional<SessionMessage> decoded = decodeMessage(bytes);
        QTEST(decoded.has_value(), "accepted");
        if (decoded) {
            QCOMPARE(decoded->inputs.at(0).paddleSpeed, paddleSpeed);
            QCOMPARE(decoded->inputs.at(0).ballSpeedMode, commandByte >> 3);
        }
    }

    void lengthsAreExact() {
        const std::vector<std::uint8_t> bytes = encodeMessage(fullMessage());
        QVERIFY(!decodeMessage(std::span(bytes).first(bytes.size() - 1)));
        std::vector<std::uint8_t> longer = bytes;
        longer.push_back(0);
        QVERIFY(!decodeMessage(longer));
        QVERIFY(!decodeMessage({}));
    }
};

QTEST_APPLESS_MAIN(SessionMessageTest)
#include "test_session_message.moc"
