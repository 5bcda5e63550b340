// A match is a pure function of its inputs: run once, with every tick rolled back 1 to 15 ticks
// and run again, it gives the same state hash at every tick, and the rules hold throughout.
#include "Match.h"
#include "RulesChecker.h"
#include "ScriptedSide.h"

#include <QTest>

#include <set>

// Under the sanitizers (a Debug build, many times slower) 40 000 ticks, still long enough for every
// way to play and speed mode to come up: the memory checks need no more, and the test command's
// build runs all 100 000.
#ifdef MYACHEBOY_SANITIZED_BUILD
constexpr std::uint64_t syncTicks = 40'000;
#else
constexpr std::uint64_t syncTicks = 100'000;
#endif

namespace {

// A serial chi-squared statistic over pairs of consecutive numbers from 1 to n.
double pairsChiSquared(const std::vector<std::uint32_t>& draws, std::uint32_t n) {
    std::vector<double> cells(n * n, 0);
    for (std::size_t i = 1; i < draws.size(); ++i)
        cells[(draws[i - 1] - 1) * n + (draws[i] - 1)] += 1;
    const double expected = static_cast<double>(draws.size() - 1) / (n * n);
    double chi = 0;
    for (double count : cells)
        chi += (count - expected) * (count - expected) / expected;
    return chi;
}

} // namespace

class MatchSyncTest : public QObject {
    Q_OBJECT

private slots:
    void everyRollbackRunsTheSameMatch() {
        constexpr std::uint64_t ticks = syncTicks;
        constexpr std::uint64_t ring = 16;
        Match match(MatchConfig{.seed = 0x5eed'1234'abcdULL, .width = 360, .height = 260});
        RulesChecker checker(match.game());
        match.setAfterTick([&](GameTimer timer) { checker.afterTick(timer); });
        match.setAfterCommand(
            [&](MatchCommand command) { checker.afterEvent(command == MatchCommand::New); });

        ScriptedSide left(1, true);
        ScriptedSide right(2, false);
        std::vector<TickInputs> inputs;
        std::vector<std::uint64_t> hashes;
        std::array<MatchSnapshot, ring> starts;
        std::uint64_t points = 0;
        std::set<std::pair<SideControl, std::uint8_t>> controlsSeen;
        std::set<std::uint8_t> speedModesSeen;
        std::uint64_t depthSeed = 7;

        for (std::uint64_t t = 0; t < ticks; ++t) {
            starts[t % ring] = match.snapshot();
            inputs.push_back({left.next(), right.next()});
            const std::int64_t scoresBefore = match.state().Score1 + match.state().Score2;
            match.runTick(inputs[t]);
            hashes.push_back(snapshotHash(match.snapshot()));
            points += static_cast<std::uint64_t>(std::max<std::int64_t>(
                0, match.state().Score1 + match.state().Score2 - scoresBefore));
            for (const SideInput& input : {inputs[t].left, inputs[t].right})
                controlsSeen.insert({input.control, input.computerLevel});
            speedModesSeen.insert(match.state().BallSpeedMode);

            depthSeed = depthSeed * 6364136223846793005ULL + 1442695040888963407ULL;
            const std::uint64_t depth = std::min<std::uint64_t>(t + 1, 1 + (depthSeed >> 33) % 15);
            match.restore(starts[(t + 1 - depth) % ring]);
            checker.afterRestore();
            for (std::uint64_t r = t + 1 - depth; r <= t; ++r) {
                match.runTick(inputs[r]);
                if (snapshotHash(match.snapshot()) != hashes[r])
                    QFAIL(qPrintable(
                        QStringLiteral("tick %1 ran again from tick %2 came out otherwise")
                            .arg(r)
                            .arg(t + 1 - depth)));
            }
        }
        QCOMPARE(checker.broken(), std::string());
        QCOMPARE(match.tick(), ticks);
        // A match that did what matches do: points, every way to play, every speed mode.
        QVERIFY2(points >= ticks / 1000, qPrintable(QString::number(points)));
        QCOMPARE(controlsSeen.size(), 5u);
        QCOMPARE(speedModesSeen.size(), 3u);
    }

    // The same seed and inputs give the same match in another instance; another seed does not.
    void theSeedDecidesTheDraws() {
        const auto hashAfter = [](std::uint64_t seed) {
            Match match(MatchConfig{.seed = seed, .width = 300, .height = 200});
            ScriptedSide left(11, true);
            ScriptedSide right(12, false);
            for (int t = 0; t < 20'000; ++t)
                match.runTick({left.next(), right.next()});
            return snapshotHash(match.snapshot());
        };
        QCOMPARE(hashAfter(5), hashAfter(5));
        QVERIFY(hashAfter(5) != hashAfter(6));
    }

    // Matches that differ only by their seeds differ in every hash, from before their first tick
    // on: a seed the two machines disagree on is found at once, not at the game's first draw.
    void theSeedIsInEveryHash_data() {
        QTest::addColumn<bool>("startsAGame");
        QTest::newRow("stopped") << false;
        QTest::newRow("a game from the first tick") << true;
    }
    void theSeedIsInEveryHash() {
        QFETCH(bool, startsAGame);
        Match five(MatchConfig{.seed = 5});
        Match six(MatchConfig{.seed = 6});
        QVERIFY(snapshotHash(five.snapshot()) != snapshotHash(six.snapshot()));
        for (int t = 0; t < 50; ++t) {
            TickInputs inputs;
            if (startsAGame && t == 0)
                inputs.left.command = MatchCommand::New;
            five.runTick(inputs);
            six.runTick(inputs);
            QVERIFY2(snapshotHash(five.snapshot()) != snapshotHash(six.snapshot()),
                     qPrintable(QStringLiteral("the same hash after tick %1").arg(t)));
        }
    }

    // The draws a return makes, one per horizontal tick: uniform, and each unrelated to the one
    // before, as with the real game's nanosecond readings.
    void drawsAreUniformAndUnrelated() {
        constexpr std::uint32_t n = motionIntervalMs;
        VirtualClockWindow clock;
        clock.setTimerEnabled(GameTimer::T3, true);
        MatchRandom random(42, clock);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 200'000; ++i) {
            clock.advance(motionIntervalMs);
            random.reseedFromClock();
            draws.push_back(random.oneTo(n));
        }
        // 624 degrees of freedom: the mean is 624 and the deviation about 35; a draw tied to the
        // clock's reading lands far outside.
        const double chi = pairsChiSquared(draws, n);
        QVERIFY2(chi > 450 && chi < 800, qPrintable(QString::number(chi)));
    }
};

QTEST_APPLESS_MAIN(MatchSyncTest)
#include "test_match_sync.moc"
