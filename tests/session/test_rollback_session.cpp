// The rollback session's edges: waiting past the prediction window, a desync found and told and
// one found through the chain of hashes, predictions, inputs past a gap, Settings in play, a point
// that shows only once confirmed, a peer that runs far ahead or acknowledges nothing, and datagrams
// that are not what they claim.
#include "HeldLink.h"

#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(SideInput)

namespace {

struct Pair {
    explicit Pair(MatchConfig leftMatch = {}, MatchConfig rightMatch = {})
        : left({leftMatch, Side::Left, 1}, leftLink),
          right({rightMatch, Side::Right, 1}, rightLink) {}

    // Both run a tick and send; each hears the other at once.
    void tick(const SideInput& leftInput = {}, const SideInput& rightInput = {}) {
        advance(leftInput, rightInput);
        leftLink.deliverAll(right);
        rightLink.deliverAll(left);
    }
    // Both run a tick and send; the datagrams wait on the links.
    void advance(const SideInput& leftInput, const SideInput& rightInput) {
        left.advance(leftInput);
        right.advance(rightInput);
        left.sendUpdate();
        right.sendUpdate();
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

using Change = std::function<void(SessionMessage&)>;

// Hands every datagram kept on `link` to `to`, each changed by `change` on the way.
void deliverChanged(HeldLink& link, RollbackSession& to, const Change& change) {
    for (const auto& bytes : link.sent) {
        SessionMessage message = *decodeMessage(bytes);
        change(message);
        to.receive(encodeMessage(message));
    }
    link.sent.clear();
}

void unchanged(SessionMessage&) {}

// The input a peer gives at a tick: each unlike the one before.
SideInput inputOfTick(std::uint32_t tick) {
    SideInput input;
    input.control = SideControl::Mouse;
    input.pointerMoves = static_cast<std::uint8_t>(tick);
    input.pointerRow = static_cast<std::int32_t>(tick);
    return input;
}

// A datagram of a right side that runs far ahead: one datagram's worth of inputs from tick
// `first`, acknowledging `acknowledged` of the left's.
std::vector<std::uint8_t> aheadFrom(std::uint32_t first, std::uint32_t acknowledged) {
    SessionMessage message;
    message.tick = first + SessionMessage::maxInputs;
    message.inputsReceived = acknowledged;
    message.firstInputTick = first;
    for (std::uint32_t t = first; t < message.tick; ++t)
        message.inputs.push_back(inputOfTick(t));
    return encodeMessage(message);
}

void withoutHash(SessionMessage& message) {
    message.hashMark = 0;
    message.hash = 0;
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
    // whose hashes were compared, and both name it, also the one that never saw a hash and was
    // told.
    void aDesyncStopsBothAtOneTick_data() {
        QTest::addColumn<bool>("rightSeesHashes");
        QTest::newRow("both compare") << true;
        QTest::newRow("the left tells the right") << false;
    }
    void aDesyncStopsBothAtOneTick() {
        QFETCH(bool, rightSeesHashes);
        Pair pair(MatchConfig{}, MatchConfig{.width = designOuterWidth + 1});
        for (int t = 0; t < 5; ++t) {
            pair.advance({}, {});
            deliverChanged(pair.leftLink, pair.right, rightSeesHashes ? unchanged : withoutHash);
            pair.rightLink.deliverAll(pair.left);
        }
        QVERIFY(pair.left.desync() && pair.right.desync());
        const Desync& found = *pair.left.desync();
        QCOMPARE(pair.right.desync()->tick, found.tick);
        QCOMPARE(pair.right.desync()->foundHere, rightSeesHashes);
        // The first datagrams carry the hash of tick 1, which stands for ticks 0 and 1.
        QCOMPARE(found.tick, 1u);
        QCOMPARE(found.agreedTicks, 0u);
        QVERIFY(found.foundHere && found.localHash != found.remoteHash);
        for (RollbackSession* side : {&pair.left, &pair.right}) {
            const std::uint64_t stoppedAt = side->tick();
            QVERIFY(!side->advance({}));
            QCOMPARE(side->tick(), stoppedAt);
        }
    }

    // The right side takes the left's input of one tick without its down key, so the two machines'
    // left paddles stand 3 pixels apart; both then hold up until the paddle is at the top on both,
    // and the states are equal again. No hash travels meanwhile, yet the first hash
    // after it, of a state both hold, tells them apart: it stands for every tick before it.
    void aDesyncInThePastIsFoundInTheChain() {
        constexpr std::uint64_t parted = 21;
        constexpr std::uint64_t hashesFrom = 15;
        constexpr std::uint64_t hashesAgain = 150;
        Pair pair;
        std::vector<std::uint64_t> leftStates, rightStates;
        pair.left.setConfirmedObserver([&](std::uint64_t, const TickInputs&, std::uint64_t hash) {
            leftStates.push_back(hash);
        });
        pair.right.setConfirmedObserver([&](std::uint64_t, const TickInputs&, std::uint64_t hash) {
            rightStates.push_back(hash);
        });
        for (std::uint64_t t = 0; t < 200 && !pair.left.desync(); ++t) {
            SideInput left = command(t == 0 ? MatchCommand::New : MatchCommand::None);
            // Sampled at one tick, applied at the next.
            left.downHeld = t + 1 == parted;
            left.upHeld = t + 1 > parted;
            pair.advance(left, {});
            const bool quiet = t >= hashesFrom && t < hashesAgain;
            deliverChanged(pair.leftLink, pair.right, [&](SessionMessage& message) {
                for (std::size_t i = 0; i < message.inputs.size(); ++i)
                    if (message.firstInputTick + i == parted)
                        message.inputs[i].downHeld = false;
                if (quiet)
                    withoutHash(message);
            });
            deliverChanged(pair.rightLink, pair.left, quiet ? withoutHash : unchanged);
        }
        QVERIFY(leftStates.size() >= hashesAgain && rightStates.size() >= hashesAgain);
        QVERIFY(leftStates[parted - 1] == rightStates[parted - 1]);
        QVERIFY(leftStates[parted] != rightStates[parted]);
        QVERIFY(leftStates[hashesAgain - 10] == rightStates[hashesAgain - 10]);
        QVERIFY(pair.left.desync() && pair.right.desync());
        QVERIFY(pair.left.desync()->tick > parted);
        QVERIFY(pair.left.desync()->agreedTicks <= parted);
    }

    // Inputs that start past the ones known would leave a gap: none of them is taken, and the
    // inputs of the gap, when they come, are taken at their own ticks.
    void inputsPastAGapAreNotTaken() {
        Pair pair;
        std::vector<SideInput> confirmedRight;
        pair.left.setConfirmedObserver([&](std::uint64_t, const TickInputs& inputs, std::uint64_t) {
            confirmedRight.push_back(inputs.right);
        });
        std::vector<SideInput> given{SideInput{}};
        for (int t = 0; t < 4; ++t) {
            SideInput right;
            right.control = SideControl::Mouse;
            right.pointerMoves = static_cast<std::uint8_t>(t + 1);
            right.pointerRow = 10 * t;
            given.push_back(right);
            pair.advance({}, right);
        }
        const std::vector<std::uint8_t> sent = pair.rightLink.sent.back();
        SessionMessage pastAGap = *decodeMessage(sent);
        QCOMPARE(pastAGap.firstInputTick, 0u);
        pastAGap.firstInputTick = 1;
        pair.left.receive(encodeMessage(pastAGap));
        QCOMPARE(pair.left.confirmed().ticks, 0u);
        QVERIFY(confirmedRight.empty());

        pair.left.receive(sent);
        QCOMPARE(pair.left.confirmed().ticks, 4u);
        for (std::size_t t = 0; t < confirmedRight.size(); ++t)
            QVERIFY2(confirmedRight[t] == given[t], qPrintable(QString::number(t)));
    }

    // The other side's last input before it went quiet, then the same input without its command
    // at every tick after: a prediction repeats the keys, the pointer and the control, never the
    // command, so the inputs that come later confirm it and nothing is run again.
    void predictionsRepeatTheHeldInput_data() {
        QTest::addColumn<SideInput>("last");
        SideInput keys;
        keys.downHeld = true;
        SideInput pointer;
        pointer.control = SideControl::Mouse;
        pointer.pointerMoves = 1;
        pointer.pointerRow = 300;
        SideInput computer;
        computer.control = SideControl::Computer;
        computer.computerLevel = HardLevel;
        SideInput settings = command(MatchCommand::Settings);
        settings.paddleSpeed = 9;
        settings.ballSpeedMode = FastIncreasingSpeed;
        SideInput pauseWithKeys = command(MatchCommand::Pause);
        pauseWithKeys.upHeld = true;
        QTest::newRow("keys held") << keys;
        QTest::newRow("a pointer moved") << pointer;
        QTest::newRow("a computer player") << computer;
        QTest::newRow("Pause with a key held") << pauseWithKeys;
        QTest::newRow("New") << command(MatchCommand::New);
        QTest::newRow("End") << command(MatchCommand::End);
        QTest::newRow("Settings") << settings;
    }
    void predictionsRepeatTheHeldInput() {
        QFETCH(SideInput, last);
        SideInput held = last;
        held.command = MatchCommand::None;
        held.paddleSpeed = 0;
        held.ballSpeedMode = 0;
        Pair pair;
        for (int t = 0; t < 5; ++t)
            pair.tick(command(t == 0 ? MatchCommand::New : MatchCommand::None), {});
        pair.tick({}, last);
        for (int t = 0; t < 8; ++t)
            pair.advance({}, held);
        const std::uint64_t rollbacks = pair.left.stats().rollbacks;
        pair.rightLink.deliverAll(pair.left);
        pair.leftLink.deliverAll(pair.right);
        QCOMPARE(pair.left.stats().rollbacks, rollbacks);
        QCOMPARE(pair.left.confirmed().ticks, pair.left.tick());
        QCOMPARE(snapshotHash(pair.left.match().snapshot()),
                 snapshotHash(pair.right.match().snapshot()));
    }

    // A Settings input in play is dropped on both machines and counted once, though each side runs
    // its tick again: the left when the input comes, the right when the left's keys of that tick
    // come.
    void settingsInPlayAreDroppedAndCounted() {
        Pair pair;
        SideInput settings = command(MatchCommand::Settings);
        settings.paddleSpeed = 9;
        settings.ballSpeedMode = IncreasingSpeed;
        for (int t = 0; t < 40; ++t) {
            SideInput left = command(t == 0 ? MatchCommand::New : MatchCommand::None);
            left.upHeld = t >= 20;
            pair.advance(left, t == 20 ? settings : SideInput{});
            if (t % 4 == 3)
                pair.leftLink.deliverAll(pair.right);
            if (t % 4 == 1)
                pair.rightLink.deliverAll(pair.left);
        }
        pair.tick();
        QVERIFY(!pair.left.desync() && !pair.right.desync());
        QVERIFY(pair.left.stats().rollbacks > 0 && pair.right.stats().rollbacks > 0);
        for (const RollbackSession* side : {&pair.left, &pair.right}) {
            const ConfirmedView& confirmed = side->confirmed();
            QVERIFY(confirmed.ticks > 25 && !confirmed.gameStopped);
            QCOMPARE(confirmed.paddleSpeed, GameState{}.PaddleSpeed);
            QCOMPARE(confirmed.ballSpeedMode, RandomSpeed);
            QCOMPARE(side->stats().refusedSettings, 1u);
        }
    }

    // A peer that sends its inputs far ahead of the ticks this side has run: they are taken only
    // as far as the ring keeps them beside the ticks still to run, so that every tick runs with
    // the input given for it; the rest is taken as the ticks run.
    void inputsFarAheadAreTakenOnlyAsFarAsTheRingKeeps() {
        HeldLink link;
        RollbackSession left({{}, Side::Left, 1}, link);
        std::vector<SideInput> confirmedRight;
        left.setConfirmedObserver([&](std::uint64_t, const TickInputs& inputs, std::uint64_t) {
            confirmedRight.push_back(inputs.right);
        });
        constexpr std::uint32_t ticks = 4 * SessionMessage::maxInputs;
        for (std::uint32_t t = 0; t < ticks; ++t) {
            for (std::uint32_t first = 0; first <= ticks; first += SessionMessage::maxInputs)
                left.receive(aheadFrom(first, t));
            QVERIFY(left.advance({}));
            left.sendUpdate();
        }
        QCOMPARE(left.stats().droppedMessages, 0u);
        QCOMPARE(confirmedRight.size(), std::size_t{ticks});
        for (std::uint32_t t = 0; t < ticks; ++t)
            QVERIFY2(confirmedRight[t] == inputOfTick(t), qPrintable(QString::number(t)));
    }

    // A peer that sends inputs but acknowledges none of this side's: this side runs on until its
    // inputs not acknowledged fill one datagram, then waits, each datagram it sends still
    // well-formed and carrying every one of them; an acknowledgement lets it go on.
    void unacknowledgedInputsNeverOutgrowOneDatagram() {
        HeldLink link;
        RollbackSession left({{}, Side::Left, 1}, link);
        const auto hear = [&](std::uint32_t acknowledged) {
            for (std::uint32_t first = 0; first <= 2 * SessionMessage::maxInputs;
                 first += SessionMessage::maxInputs)
                left.receive(aheadFrom(first, acknowledged));
        };
        std::uint64_t ran = 0;
        for (int t = 0; t < 2 * static_cast<int>(SessionMessage::maxInputs); ++t) {
            hear(0);
            if (!left.advance({}))
                break;
            ++ran;
            left.sendUpdate();
        }
        QVERIFY(left.waiting());
        QVERIFY2(ran > RollbackSession::predictionWindow, qPrintable(QString::number(ran)));
        left.sendUpdate();
        const std::optional<SessionMessage> sent = decodeMessage(link.sent.back());
        QVERIFY(sent);
        QCOMPARE(sent->firstInputTick, 0u);
        QCOMPARE(sent->inputs.size(), SessionMessage::maxInputs);

        hear(static_cast<std::uint32_t>(ran));
        QVERIFY(left.advance({}));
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
