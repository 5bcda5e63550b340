// The rollback session's edges: waiting past the prediction window, a desync found and told, a
// point that shows only once confirmed, and datagrams that are not what they claim.
#include "HeldLink.h"

#include <QTest>

namespace {

struct Pair {
    explicit Pair(MatchConfig leftMatch = {}, MatchConfig rightMatch = {})
        : left({leftMatch, Side::Left, 1}, leftLink),
          right({rightMatch, Side::Right, 1}, rightLink) {}

    // Both run a tick and send; each hears the other at once.
    void tick(const SideInput& leftInput = {}, const SideInput& rightInput = {}) {
        left.advance(leftInput);
        right.advance(rightInput);
        left.sendUpdate();
        right.sendUpdate();
        leftLink.deliverAll(right);
        rightLink.deliverAll(left);
    }

    HeldLink leftLink;
    HeldLink rightLink;
    RollbackSession left;
    RollbackSession right;
};

SideInput command(MatchCommand command) {
    SideInput input;
    input.command = command;
    return input;
}

} // namespace

class RollbackSessionTest : public QObject {
    Q_OBJECT

private slots:
    void waitsPastThePredictionWindowAndSaysSo() {
        Pair pair;
        // The right side is silent: the left runs on prediction as far as the window lets it.
        for (std::uint64_t t = 0; t < RollbackSession::predictionWindow; ++t)
            QVERIFY(pair.left.advance({}));
        QVERIFY(!pair.left.advance({}));
        QVERIFY(pair.left.waiting());
        QCOMPARE(pair.left.tick(), RollbackSession::predictionWindow);
        QCOMPARE(pair.left.stats().stalls, 1u);

        // Five ticks of the right side, six inputs with its tick of delay, open six ticks more.
        for (int t = 0; t < 5; ++t)
            QVERIFY(pair.right.advance({}));
        pair.right.sendUpdate();
        pair.rightLink.deliverAll(pair.left);
        for (int t = 0; t < 6; ++t)
            QVERIFY(pair.left.advance({}));
        QVERIFY(!pair.left.waiting());
        QVERIFY(!pair.left.advance({}));
    }

    // The left side hears the right only every eight ticks, so it runs on predicted keys and at
    // times scores a point the right's real keys would have saved. Such a point never shows: the
    // confirmed scores only grow, and a tick's confirmed scores are the ones both sides agree on.
    void aPredictedPointNeverShows() {
        const MatchConfig field{.width = 160, .height = 200};
        Pair pair(field, field);
        std::vector<std::int64_t> predicted;
        std::vector<std::int64_t> confirmed;
        pair.left.setConfirmedObserver([&](std::uint64_t, const TickInputs&, std::uint64_t) {
            const ConfirmedView& view = pair.left.confirmed();
            confirmed.push_back(view.score1 + view.score2);
        });
        std::uint64_t keys = 12345;
        for (std::uint64_t t = 0; t < 20'000; ++t) {
            keys = keys * 6364136223846793005ULL + 1442695040888963407ULL;
            SideInput right;
            right.upHeld = (keys >> 60) % 3 == 0;
            right.downHeld = (keys >> 60) % 3 == 1;
            QVERIFY(pair.left.advance(command(t == 0 ? MatchCommand::New : MatchCommand::None)));
            QVERIFY(pair.right.advance(right));
            const GameState& now = pair.left.match().state();
            predicted.push_back(now.Score1 + now.Score2);
            pair.left.sendUpdate();
            pair.right.sendUpdate();
            pair.leftLink.deliverAll(pair.right);
            if (t % 8 == 7)
                pair.rightLink.deliverAll(pair.left);
        }
        int vanished = 0;
        for (std::size_t t = 1; t < confirmed.size(); ++t) {
            QVERIFY(confirmed[t] >= confirmed[t - 1]);
            vanished += predicted[t] > confirmed[t];
        }
        QVERIFY2(vanished > 0, "no predicted point was taken back: the case did not happen");
        QVERIFY(confirmed.back() > 10);
        QCOMPARE(pair.left.confirmed().score1, pair.right.confirmed().score1);
        QCOMPARE(pair.left.confirmed().score2, pair.right.confirmed().score2);
    }

    // Two machines that simulate different fields come apart at once: both stop at the first tick
    // whose hashes they compared, and both name it.
    void aDesyncStopsBothAtOneTick() {
        Pair pair(MatchConfig{}, MatchConfig{.width = designOuterWidth + 1});
        for (int t = 0; t < 5; ++t)
            pair.tick();
        QVERIFY(pair.left.desync() && pair.right.desync());
        const Desync& found = *pair.left.desync();
        QCOMPARE(pair.right.desync()->tick, found.tick);
        // The first datagrams carry the hash of tick 1, which stands for ticks 0 and 1.
        QCOMPARE(found.tick, 1u);
        QCOMPARE(found.agreedTicks, 0u);
        QVERIFY(found.foundHere && found.localHash != found.remoteHash);
        const std::uint64_t stoppedAt = pair.left.tick();
        QVERIFY(!pair.left.advance({}));
        QCOMPARE(pair.left.tick(), stoppedAt);
    }

    void datagramsOutOfRangeAreDropped_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("dropped");
        // Offsets into a datagram whose one run of inputs starts at byte 19: its count, then the
        // side byte (20), the pointer count, the row (22, 23), the command byte (24), the speed.
        QTest::newRow("as sent") << -1 << 0 << 0;
        QTest::newRow("another kind") << 0 << 2 << 1;
        QTest::newRow("acknowledges inputs never sent") << 6 << 99 << 1;
        QTest::newRow("a control past the computer") << 20 << 3 << 1;
        QTest::newRow("a fourth level") << 20 << 0x0C << 1;
        QTest::newRow("a bit past the keys") << 20 << 0x40 << 1;
        QTest::newRow("a pointer row past the bound") << 23 << 0x80 << 1;
        QTest::newRow("a command past Settings") << 24 << 5 << 1;
        QTest::newRow("a speed without Settings") << 25 << 3 << 1;
    }
    void datagramsOutOfRangeAreDropped() {
        QFETCH(int, offset);
        QFETCH(int, value);
        Pair pair;
        pair.right.advance({});
        pair.right.sendUpdate();
        std::vector<std::uint8_t> bytes = pair.rightLink.sent.back();
        if (offset >= 0)
            bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
        pair.left.receive(bytes);
        QTEST(static_cast<int>(pair.left.stats().droppedMessages), "dropped");
    }

    void malformedDatagramsAreDropped() {
        Pair pair;
        pair.right.advance({});
        pair.right.sendUpdate();
        const std::vector<std::uint8_t> good = pair.rightLink.sent.back();
        std::vector<std::vector<std::uint8_t>> bad{
            {},
            {good.begin(), good.end() - 1},
            good,
        };
        bad.back().push_back(0);
        for (const auto& bytes : bad)
            pair.left.receive(bytes);
        QCOMPARE(pair.left.stats().droppedMessages, 3u);
        // The session goes on as if nothing came.
        pair.left.receive(good);
        QCOMPARE(pair.left.stats().droppedMessages, 3u);
        QVERIFY(pair.left.advance({}));
    }
};

QTEST_APPLESS_MAIN(RollbackSessionTest)
#include "test_rollback_session.moc"
