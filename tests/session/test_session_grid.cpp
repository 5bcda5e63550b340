// Two sessions in one process over a simulated link, across round trips and losses: every match
// ends with both machines holding the same state, having confirmed the same inputs and hashes at
// every tick, each local input applied exactly the input delay after it was given, and not one
// desync. Every match has the ball moving, points scored and rollbacks, so that no cell passes on
// an idle game. The figures of each cell are printed for the record.
#include "PairedSessions.h"

#include <QTest>

#include <algorithm>

namespace {

// Under the sanitizers (a Debug build, many times slower) two matches a cell: the memory checks
// need no more, and the test command's build plays the whole grid.
#ifdef MYACHEBOY_SANITIZED_BUILD
constexpr int matchesPerCell = 2;
#else
constexpr int matchesPerCell = 8;
#endif
// A minute of play each.
constexpr std::uint64_t ticksPerMatch = 6000;
// The input delays the matches of a cell take in turn, the default first; no more than the link's
// one-way trip in ticks, so that some input still arrives late and is predicted.
constexpr std::uint32_t delays[] = {1, 0, 2, 1, 3, 0, 2, 1};

std::uint32_t inputDelayOver(std::uint32_t roundTripMs, int match) {
    return std::min(delays[match], roundTripMs / 2 / controlTickMs);
}

std::uint64_t percentile(std::vector<std::uint64_t> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// What went wrong in one side's record; empty when nothing did.
QString sideFaults(const PairedRunOptions& options, const PairedRunResult& result, int side) {
    const PairedSideRecord& record = result.sides[side];
    if (record.desync)
        return QStringLiteral("desync at tick %1").arg(record.desync->tick);
    if (record.confirmedInputs.size() != options.ticks || record.given.size() != options.ticks)
        return QStringLiteral("confirmed %1 and gave %2 of %3 ticks")
            .arg(record.confirmedInputs.size())
            .arg(record.given.size())
            .arg(options.ticks);
    // The last hashes may still be on their way when the match ends.
    if (record.stats.comparedTicks + 100 < options.ticks)
        return QStringLiteral("found only %1 ticks equal on both sides")
            .arg(record.stats.comparedTicks);
    for (std::uint64_t tick = 0; tick < options.ticks; ++tick) {
        const TickInputs& inputs = record.confirmedInputs[tick];
        const SideInput& applied = side == 0 ? inputs.left : inputs.right;
        const SideInput expected =
            tick < options.inputDelay ? SideInput{} : record.given[tick - options.inputDelay];
        if (applied != expected)
            return QStringLiteral("the local input of tick %1 is not the one given %2 ticks before")
                .arg(tick)
                .arg(options.inputDelay);
    }
    return {};
}

} // namespace

class SessionGridTest : public QObject {
    Q_OBJECT

private slots:
    void bothMachinesPlayOneMatch_data() {
        QTest::addColumn<std::uint32_t>("roundTripMs");
        QTest::addColumn<std::uint32_t>("lossPer10k");
        for (std::uint32_t roundTrip : {0u, 20u, 50u, 100u, 150u})
            for (std::uint32_t loss : {0u, 100u, 500u, 1000u})
                QTest::addRow("%u ms, %u%% lost", roundTrip, loss / 100) << roundTrip << loss;
    }
    void bothMachinesPlayOneMatch() {
        QFETCH(std::uint32_t, roundTripMs);
        QFETCH(std::uint32_t, lossPer10k);
        std::vector<std::uint64_t> rollbacksPerMatch;
        std::uint64_t stalls = 0;
        std::vector<std::uint64_t> depths;
        for (int match = 0; match < matchesPerCell; ++match) {
            PairedRunOptions options;
            options.link = {.roundTripMs = roundTripMs,
                            .jitterMicros = 1000 + roundTripMs * 100,
                            .lossPer10k = lossPer10k,
                            .duplicationPer10k = 100};
            options.seed = roundTripMs * 1'000'003ULL + lossPer10k * 101ULL + match;
            options.ticks = ticksPerMatch;
            options.inputDelay = inputDelayOver(roundTripMs, match);
            options.startOffsetMicros = options.seed % 30'000;
            options.match = {.seed = options.seed * 7919, .width = 360, .height = 260};
            const PairedRunResult result = runPairedSessions(options);

            const QString where =
                QStringLiteral("match %1 (input delay %2): ").arg(match).arg(options.inputDelay);
            for (int side = 0; side < 2; ++side)
                if (const QString fault = sideFaults(options, result, side); !fault.isEmpty())
                    QFAIL(qPrintable(where + (side == 0 ? "left: " : "right: ") + fault));
            const PairedSideRecord& left = result.sides[0];
            const PairedSideRecord& right = result.sides[1];
            QVERIFY2(result.finished, qPrintable(where + "did not finish"));
            QVERIFY2(left.confirmedHashes == right.confirmedHashes,
                     qPrintable(where + "the sides confirmed different hashes"));
            QVERIFY2(left.confirmedInputs == right.confirmedInputs,
                     qPrintable(where + "the sides confirmed different inputs"));
            QVERIFY2(left.finalHash == right.finalHash, qPrintable(where + "the states differ"));
            const std::uint64_t rollbacks = left.stats.rollbacks + right.stats.rollbacks;
            QVERIFY2(rollbacks > 0, qPrintable(where + "no rollback"));
            QVERIFY2(
                left.points > 0 && left.points == right.points,
                qPrintable(where +
                           QStringLiteral("points %1 and %2").arg(left.points).arg(right.points)));
            QVERIFY2(left.ballMoves > ticksPerMatch / 10, qPrintable(where + "an idle ball"));

            rollbacksPerMatch.push_back(rollbacks);
            stalls += left.stats.stalls + right.stats.stalls;
            for (const SessionStats* stats : {&left.stats, &right.stats}) {
                const std::vector<std::uint64_t> side = rollbackDepths(*stats);
                depths.insert(depths.end(), side.begin(), side.end());
            }
        }
        qInfo("%4u ms %3u%% lost: rollbacks per match median %llu, depth median %llu p99 %llu, "
              "stalled ticks %llu over %d matches",
              roundTripMs, lossPer10k / 100,
              static_cast<unsigned long long>(percentile(rollbacksPerMatch, 0.5)),
              static_cast<unsigned long long>(percentile(depths, 0.5)),
              static_cast<unsigned long long>(percentile(depths, 0.99)),
              static_cast<unsigned long long>(stalls), matchesPerCell);
    }

    // A side that starts 120 ms late is caught up with: the one ahead runs its ticks a little
    // longer until the two are level, rather than running ahead until the prediction window stops
    // it.
    void aLateStartIsCaughtUpWith() {
        PairedRunOptions options;
        options.link = {.roundTripMs = 40, .jitterMicros = 2000};
        options.seed = 3;
        options.ticks = 3000;
        options.startOffsetMicros = 120'000;
        options.match = {.seed = 4, .width = 360, .height = 260};
        const PairedRunResult result = runPairedSessions(options);
        QVERIFY(result.finished);
        QVERIFY2(result.largestLateLead <= 2, qPrintable(QString::number(result.largestLateLead)));
        QCOMPARE(result.sides[0].finalHash, result.sides[1].finalHash);
    }
};

QTEST_APPLESS_MAIN(SessionGridTest)
#include "test_session_grid.moc"
