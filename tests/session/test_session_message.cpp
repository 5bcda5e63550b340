// The datagram's codec: every field survives the trip, and the largest message is bounded.
#include "SessionMessage.h"

#include <QTest>

class SessionMessageTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldSurvivesTheTrip() {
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
            input.pointerRow = (i % 2 == 0 ? -1 : 1) * static_cast<std::int32_t>(i * 1000);
            input.command = static_cast<MatchCommand>(i % 5);
            if (input.command == MatchCommand::Settings) {
                input.paddleSpeed = 255;
                input.ballSpeedMode = 2;
            }
            message.inputs.push_back(input);
        }
        message.firstHashTick = 99;
        for (std::size_t i = 0; i < SessionMessage::maxHashes; ++i)
            message.hashes.push_back(0x8000'0000'0000'0001ULL * (i + 1));

        const std::vector<std::uint8_t> bytes = encodeMessage(message);
        QCOMPARE(bytes.size(), 24u + 64u * 11u + 16u * 8u);
        const std::optional<SessionMessage> decoded = decodeMessage(bytes);
        QVERIFY(decoded.has_value());
        QVERIFY(*decoded == message);
    }

    void countsPastTheBoundsAreRefused() {
        SessionMessage message;
        message.inputs.resize(1);
        std::vector<std::uint8_t> bytes = encodeMessage(message);
        QVERIFY(decodeMessage(bytes).has_value());
        // The input count, and the hash count after the one input.
        bytes[18] = SessionMessage::maxInputs + 1;
        QVERIFY(!decodeMessage(bytes).has_value());
        bytes[18] = 1;
        bytes[18 + 1 + 11 + 4] = SessionMessage::maxHashes + 1;
        QVERIFY(!decodeMessage(bytes).has_value());
    }
};

QTEST_APPLESS_MAIN(SessionMessageTest)
#include "test_session_message.moc"
