// The game state's canonical bytes and their hash: the same on every machine, and changed by every
// field.
#include "CanonicalBytes.h"
#include "GameState.h"
#include "GameStateEncoding.h"

#include <QTest>
#include <cstring>
#include <string_view>

namespace {

CanonicalBytes encoded(const GameState& state) {
    CanonicalBytes bytes;
    addGameState(bytes, state);
    return bytes;
}

std::uint64_t hashOf(const GameState& state) {
    return fnv1a64(encoded(state).bytes());
}

} // namespace

class StateEncodingTest : public QObject {
    Q_OBJECT

private slots:
    // FNV-1a's published test values, and the default state's hash, which every machine must
    // compute alike.
    void hashesAreTheStatedFunction() {
        QCOMPARE(fnv1a64({}), 0xcbf29ce484222325ULL);
        const std::string_view foobar = "foobar";
        std::vector<std::uint8_t> bytes(foobar.begin(), foobar.end());
        QCOMPARE(fnv1a64(bytes), 0x85944171f73967e8ULL);
        QCOMPARE(hashOf(GameState{}), 0x1a93ad3041d7c9f5ULL);
    }

    // Fixed widths, little-endian, in declaration order, with no padding.
    void bytesAreLittleEndianInFieldOrder() {
        GameState state;
        state.PaddleSpeed = 7;
        state.Paddle1Y = -2;
        state.Score1 = 0x0102030405060708LL;
        const CanonicalBytes canonical = encoded(state);
        const std::vector<std::uint8_t>& bytes = canonical.bytes();
        QCOMPARE(bytes.size(), std::size_t{96});
        QCOMPARE(bytes[0], std::uint8_t{7});
        // Twelve one-byte settings come before the first paddle's row.
        const std::vector<std::uint8_t> paddle1(bytes.begin() + 12, bytes.begin() + 16);
        QCOMPARE(paddle1, (std::vector<std::uint8_t>{0xfe, 0xff, 0xff, 0xff}));
        // Then Paddle2Y, BallX, BallY, BallLeft, BallUp and BallStep.
        const std::vector<std::uint8_t> score1(bytes.begin() + 31, bytes.begin() + 39);
        QCOMPARE(score1, (std::vector<std::uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    }

    // A field of each kind, first and last among them, changes the hash; equal states hash alike.
    void everyKindOfFieldCounts() {
        const std::uint64_t plain = hashOf(GameState{});
        QCOMPARE(hashOf(GameState{}), plain);
        const auto changed = [](auto change) {
            GameState state;
            change(state);
            return hashOf(state);
        };
        QVERIFY(changed([](GameState& s) { s.PaddleSpeed = 4; }) != plain);
        QVERIFY(changed([](GameState& s) { s.GameStopped = true; }) != plain);
        QVERIFY(changed([](GameState& s) { s.BallX = 1; }) != plain);
        QVERIFY(changed([](GameState& s) { s.Score2 = std::int64_t{1} << 40; }) != plain);
        QVERIFY(changed([](GameState& s) { s.AI2Steps = 1; }) != plain);
    }

    // A new field must be encoded too: on LP64 machines the struct's size stands for its fields.
    void encodingCoversTheWholeState() {
        if constexpr (sizeof(void*) == 8)
            QVERIFY2(sizeof(GameState) == 104,
                     "GameState changed: add the new field to addGameState and to these tests");
        QCOMPARE(encoded(GameState{}).bytes().size(), std::size_t{96});
    }
};

QTEST_GUILESS_MAIN(StateEncodingTest)
#include "test_state_encoding.moc"
