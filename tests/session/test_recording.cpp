// A recording's format: what the writer writes reads back as it was played, a game killed in a
// match leaves a file that reads up to its last second, the caps hold hours of play and stop the
// writer before it writes what the reader refuses, and a malformed file is refused at its fault,
// with its reason.
#include "InputCodec.h"
#include "MatchSnapshot.h"
#include "RecordingBlocks.h"
#include "RecordingReader.h"
#include "RecordingWriter.h"
#include "ScriptedMatch.h"

#include <QTest>

namespace {

// What a writer handed its sink, chunk by chunk.
struct Chunks {
    // The lambda holds a pointer to this object, so the Chunks must stay where it is and outlive
    // the writer. The tests declare it before the writer, which is therefore destroyed first.
    RecordingWriter::Sink sink() {
        return [this](std::span<const std::uint8_t> bytes) {
            chunks.emplace_back(bytes.begin(), bytes.end());
        };
    }
    // The first `count` chunks, as a file that ends there.
    std::vector<std::uint8_t> file(std::size_t count = SIZE_MAX) const {
        std::vector<std::uint8_t> bytes;
        // The default count of SIZE_MAX is clamped to the number of chunks, so file() with no
        // argument is the whole file and file(1) is what the first call of the sink brought.
        for (std::size_t i = 0; i < std::min(count, chunks.size()); ++i)
            bytes.insert(bytes.end(), chunks[i].begin(), chunks[i].end());
        return bytes;
    }
    std::vector<std::vector<std::uint8_t>> chunks;
};

// Unrolls the runs into one record per tick, so a run of 30 ticks gives 30 equal records.
// Comparing these checks what was played, however the writer split it into runs.
std::vector<TickRecord> ticksOf(const RecordedMatch& match) {
    std::vector<TickRecord> ticks;
    for (const RecordedRun& run : match.runs)
        ticks.insert(ticks.end(), run.ticks, run.record);
    return ticks;
}

// chains[n]: the chained hash of the first n ticks.
std::vector<std::uint64_t> chainsOf(const ScriptedMatch& played) {
    // The leading 0 is the chain of no ticks, so the result has one entry more than there are
    // ticks, and the chain that includes tick t is at t + 1.
    std::vector<std::uint64_t> chains{0};
    for (std::uint64_t hash : played.stateHashes)
        chains.push_back(chainedHash(chains.back(), hash));
    return chains;
}

// Stops at the first tick the writer refuses. The match is left open on success, so the caller
// still has to end it.
bool writeAll(RecordingWriter& writer, const ScriptedMatch& played) {
    for (std::size_t t = 0; t < played.records.size(); ++t)
        if (!writer.append(played.records[t], played.stateHashes[t]))
            return false;
    return true;
}

// Whether `recorded` holds `played`'s first `ticks` ticks, with a hash every second, and its
// end when it was ended there.
bool holds(const RecordedMatch& recorded, const ScriptedMatch& played, std::size_t ticks,
           bool ended) {
    // The chains cover the whole match played, even when fewer ticks are expected, and are indexed
    // by tick count. `ticks` must therefore not exceed the number of records in `played`.
    const std::vector<std::uint64_t> chains = chainsOf(played);
    std::vector<RecordedHash> hashes;
    // Starts at the first full second: 2345 ticks expect 23 hashes, at 100 to 2300, and the last
    // 45 ticks are covered by the end's hash alone.
    for (std::uint32_t n = ticksPerRecordedHash; n <= ticks; n += ticksPerRecordedHash)
        hashes.push_back({n, chains[n]});
    const std::vector<TickRecord> records(played.records.begin(),
                                          played.records.begin() + static_cast<qsizetype>(ticks));
    // When `ended` is false the end must be absent, so a file cut short fails here if the reader
    // makes up an end for it.
    return recorded.config == played.config && ticksOf(recorded) == records &&
           recorded.hashes == hashes &&
           recorded.end == (ended ? std::optional<RecordedHash>(RecordedHash{
                                        static_cast<std::uint32_t>(ticks), chains[ticks]})
                                  : std::nullopt);
}

// A tick whose input differs from the last one's: the pointer moved.
TickRecord movedPointer(std::uint32_t tick) {
    // The move count wraps at 256 but still differs between neighbours (255 is followed by 0), so
    // no two ticks in a row merge into one run. The row stays within 0..499, which the writer
    // accepts.
    TickRecord record;
    record.inputs.left.control = SideControl::Mouse;
    record.inputs.left.pointerMoves = static_cast<std::uint8_t>(tick);
    record.inputs.left.pointerRow = static_cast<std::int32_t>(tick % 500);
    return record;
}

// A file built block by block with the format's own encoders, which check nothing, and the
// offset at which its fault lies.
class FileBuilder {
public:
    FileBuilder& header() {
        addFileHeader(out_);
        return *this;
    }
    // The place is fixed to Host. A place the enum has no value for is made by patching the byte
    // that follows the block's kind.
    FileBuilder& match(const MatchConfig& config = {}) {
        addMatchStart(out_, MatchPlace::Host, config);
        return *this;
    }
    FileBuilder& run(std::uint32_t ticks, const TickRecord& record = {}) {
        addRun(out_, {ticks, record});
        return *this;
    }
    // The hash is an arbitrary constant. The reader does not play the match, so it can check where
    // a hash stands and which tick it names, but not its value.
    FileBuilder& hash(std::uint32_t ticks) {
        addHash(out_, {ticks, 0x1234});
        return *this;
    }
    FileBuilder& desync(const RecordedDesync& desync) {
        addDesync(out_, desync);
        return *this;
    }
    FileBuilder& end(std::uint32_t ticks, std::uint64_t hash = 0x5678) {
        addEnd(out_, {ticks, hash});
        return *this;
    }
    FileBuilder& bytes(std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes)
            out_.add(byte);
        return *this;
    }
    // The fault lies `ahead` bytes on from here.
    FileBuilder& fault(std::size_t ahead = 0) {
        // Counts from the bytes added so far, so it is called just before the faulty block, with
        // `ahead` as the offset inside that block: header().fault(1).match() marks byte 11, the
        // match's place.
        faultAt_ = out_.bytes().size() + ahead;
        return *this;
    }
    // The byte `ahead` bytes on from the fault becomes `value`.
    FileBuilder& patch(std::uint8_t value, std::size_t ahead = 0) {
        // The position is fixed from the fault known at this moment, so fault() has to come first;
        // without it the patch counts from byte 0. The byte itself need not exist yet, because
        // patches are applied in file().
        patches_.push_back({faultAt_ + ahead, value});
        return *this;
    }
    // The file ends `ahead` bytes on from the fault.
    FileBuilder& cut(std::size_t ahead = 0) {
        // The fault keeps its own offset. A reader that runs out of bytes is expected to name the
        // start of the value it was reading, not the end of the file.
        cutAt_ = faultAt_ + ahead;
        return *this;
    }

    // Cuts first and patches afterwards, so each patched offset has to lie inside the shortened
    // file. The builder is left unchanged and can be extended further.
    QByteArray file() const {
        QByteArray file(reinterpret_cast<const char*>(out_.bytes().data()),
                        static_cast<qsizetype>(std::min(cutAt_, out_.bytes().size())));
        for (const auto& [at, value] : patches_)
            file[static_cast<qsizetype>(at)] = static_cast<char>(value);
        return file;
    }
    qint64 faultAt() const { return static_cast<qint64>(faultAt_); }

private:
    CanonicalBytes out_;
    std::size_t faultAt_ = 0;
    // SIZE_MAX stands for no cut, since file() takes the smaller of this and the bytes built.
    std::size_t cutAt_ = SIZE_MAX;
    std::vector<std::pair<std::size_t, std::uint8_t>> patches_;
};

RecordingRead readFile(const QByteArray& file) {
    return readRecording({reinterpret_cast<const std::uint8_t*>(file.constData()),
                          static_cast<std::size_t>(file.size())});
}

TickRecord upHeld() {
    TickRecord record;
    record.inputs.left.upHeld = true;
    return record;
}

// A match's first 130 ticks: a second of the first record, its hash, and 30 ticks of another.
FileBuilder started() {
    FileBuilder file;
    // The blocks take 10 bytes of header, 20 of match start, 15 for a run without field or seed,
    // 13 for a hash and 15 for the second run: 73 in all. Offsets in the tests below rest on these
    // sizes.
    file.header().match().run(100).hash(100).run(30, upHeld());
    return file;
}

// Valid after started(): the 100 ticks agreed are those of its hash, the two hashes differ as they
// must, and any tick from 100 to 129 has been played.
RecordedDesync foundHere(std::uint32_t tick) {
    return {.tick = tick, .agreedTicks = 100, .foundHere = true, .localHash = 1, .remoteHash = 2};
}

} // namespace

// Needed for a TickRecord to be a column of test data, which Qt Test stores by its meta type. It
// has to stand outside the anonymous namespace and before the first use.
Q_DECLARE_METATYPE(TickRecord)

class RecordingTest : public QObject {
    Q_OBJECT

private slots:
    // Matches in the order played, each where it was played, with every tick, a hash every second
    // and its end; the desync log's desync; a match that ended before its first tick is left out.
    void aRecordingReadsBackAsPlayed() {
        // None of the three lengths is a multiple of 100, so each match finishes with a partial
        // second that no hash block covers.
        const ScriptedMatch local = playScriptedMatch(1, 2345);
        const ScriptedMatch hosted = playScriptedMatch(2, 777);
        const ScriptedMatch joined = playScriptedMatch(3, 150);
        // The desync names tick 700 counted from 0, so the chain that includes it is the one after
        // 701 ticks.
        const RecordedDesync desync{.tick = 700,
                                    .agreedTicks = 650,
                                    .foundHere = true,
                                    .localHash = chainsOf(hosted)[701],
                                    .remoteHash = 99};
        Chunks chunks;
        RecordingWriter writer(chunks.sink());
        QVERIFY(writer.beginMatch(MatchPlace::ThisMachine, local.config));
        QVERIFY(writeAll(writer, local));
        QVERIFY(writer.beginMatch(MatchPlace::Host, hosted.config));
        QVERIFY(writeAll(writer, hosted));
        writer.desync(desync);
        // The desync closes the match by itself. No endMatch() follows, yet the match is expected
        // back below with its end after 777 ticks.
        QVERIFY(!writer.matchOpen());
        // This match gets no tick before it is ended, so three matches are expected back and not
        // four.
        QVERIFY(writer.beginMatch(MatchPlace::Guest, MatchConfig{}));
        writer.endMatch();
        QVERIFY(writer.beginMatch(MatchPlace::Guest, joined.config));
        QVERIFY(writeAll(writer, joined));
        writer.endMatch();

        const RecordingRead read = readRecording(chunks.file());
        QVERIFY2(read.recording, describe(read.fault).c_str());
        const std::vector<RecordedMatch>& matches = read.recording->matches;
        QCOMPARE(matches.size(), 3u);
        QCOMPARE(matches[0].place, MatchPlace::ThisMachine);
        QVERIFY(holds(matches[0], local, 2345, true));
        QVERIFY(!matches[0].desync);
        QCOMPARE(matches[1].place, MatchPlace::Host);
        QVERIFY(holds(matches[1], hosted, 777, true));
        QVERIFY(matches[1].desync == desync);
        QCOMPARE(matches[2].place, MatchPlace::Guest);
        QVERIFY(holds(matches[2], joined, 150, true));
        // The scripted players changed their inputs, the field and the seed: they all came back.
        QVERIFY(matches[0].runs.size() > 100);
        QVERIFY(std::ranges::any_of(
            matches[0].runs, [](const RecordedRun& run) { return run.record.field.has_value(); }));
        QVERIFY(std::ranges::any_of(
            matches[0].runs, [](const RecordedRun& run) { return run.record.seed.has_value(); }));
    }

    // The writer hands its bytes over at every hash and at the end only, so a file cut where a
    // game was killed holds every second of the match up to its last, and reads.
    void aKilledGameLeavesEverySecondButItsLast() {
        const ScriptedMatch played = playScriptedMatch(4, 1234);
        Chunks chunks;
        RecordingWriter writer(chunks.sink());
        QVERIFY(writer.beginMatch(MatchPlace::ThisMachine, played.config));
        for (std::size_t t = 0; t < played.records.size(); ++t) {
            QVERIFY(writer.append(played.records[t], played.stateHashes[t]));
            // Integer division gives the number of full seconds: still 0 chunks after tick 98, and
            // 1 after tick 99. The first chunk thus also carries the header and the match's start.
            QCOMPARE(chunks.chunks.size(), (t + 1) / ticksPerRecordedHash);
        }
        writer.endMatch();
        // Twelve chunks that close with a hash, for 1200 ticks, and one with the last 34 ticks and
        // the end.
        QCOMPARE(chunks.chunks.size(), 13u);
        // Starts at one chunk because a file of none is empty, which the reader refuses. With 12
        // chunks kept, 1200 ticks read back without an end; with all 13, the full 1234 do.
        for (std::size_t kept = 1; kept <= chunks.chunks.size(); ++kept) {
            const RecordingRead read = readRecording(chunks.file(kept));
            QVERIFY2(read.recording, describe(read.fault).c_str());
            const bool ended = kept == chunks.chunks.size();
            QVERIFY(holds(read.recording->matches.at(0), played, ended ? 1234 : kept * 100, ended));
        }
    }

    // A match where every tick differs from the one before takes its most bytes: an hour of it
    // fits in a file three times over, and reads back.
    void anHourFitsThreeTimes() {
        Chunks chunks;
        RecordingWriter writer(chunks.sink());
        QVERIFY(writer.beginMatch(MatchPlace::ThisMachine, MatchConfig{}));
        // A tick is 10 ms, so an hour is 360000 ticks. At 15 bytes a run and 13 bytes a hash each
        // second that is about 5.45 million bytes, and three times that is just under the cap of
        // 16777216.
        constexpr std::uint32_t hour = 3600 * 100;
        for (std::uint32_t t = 0; t < hour; ++t)
            QVERIFY(writer.append(movedPointer(t), t));
        writer.endMatch();
        const std::vector<std::uint8_t> file = chunks.file();
        QVERIFY2(file.size() * 3 <= maxRecordingBytes, std::to_string(file.size()).c_str());
        const RecordingRead read = readRecording(file);
        QVERIFY2(read.recording, describe(read.fault).c_str());
        QCOMPARE(read.recording->matches.at(0).ticks(), hour);
        // As many runs as ticks proves that none were merged, so the size measured above really is
        // that of the costliest input.
        QCOMPARE(read.recording->matches.at(0).runs.size(), hour);
    }

    // At a cap the writer ends the match and refuses what would pass it; what it wrote reads.
    void theWriterStopsAtTheCaps_data() {
        QTest::addColumn<int>("cap");
        QTest::newRow("ticks in a match") << 0;
        QTest::newRow("bytes in a file") << 1;
        QTest::newRow("matches in a file") << 2;
    }
    void theWriterStopsAtTheCaps() {
        QFETCH(int, cap);
        Chunks chunks;
        RecordingWriter writer(chunks.sink());
        std::uint64_t written = 0;
        if (cap == 2) {
            // Each match is begun while the one before is still open. The writer has to end that
            // one itself, or the reader would find a match's start inside a match.
            for (std::size_t m = 0; m < maxRecordedMatches; ++m) {
                QVERIFY(writer.beginMatch(MatchPlace::Guest, MatchConfig{}));
                QVERIFY(writer.append({}, m));
            }
            QVERIFY(!writer.beginMatch(MatchPlace::Guest, MatchConfig{}));
            // With the new match refused, a tick must be refused too, or it would be added to a
            // match the caller believes is over.
            QVERIFY(!writer.append({}, 0));
        } else {
            QVERIFY(writer.beginMatch(MatchPlace::ThisMachine, MatchConfig{}));
            // The record decides which cap is met first. Equal ticks merge, so 4320000 of them
            // take about 1.2 million bytes and reach the tick cap; moving pointers cost some 15
            // bytes a tick and fill the file after about 1.1 million ticks.
            while (writer.append(cap == 0 ? TickRecord{}
                                          : movedPointer(static_cast<std::uint32_t>(written)),
                                 written))
                ++written;
            QVERIFY(!writer.matchOpen());
        }
        // For the first two caps the refused append has already ended the match, so this must add
        // nothing: a second end would make the file unreadable.
        writer.endMatch();
        const std::vector<std::uint8_t> file = chunks.file();
        QVERIFY(file.size() <= maxRecordingBytes);
        const RecordingRead read = readRecording(file);
        QVERIFY2(read.recording, describe(read.fault).c_str());
        const std::vector<RecordedMatch>& matches = read.recording->matches;
        if (cap == 2) {
            QCOMPARE(matches.size(), maxRecordedMatches);
            return;
        }
        QCOMPARE(matches.size(), 1u);
        // `written` counts the accepted ticks, so equality shows that the refused one left no
        // trace in the file.
        QCOMPARE(matches[0].ticks(), written);
        QVERIFY(matches[0].end);
        // The tick cap is inclusive: exactly maxRecordedTicks ticks are accepted and the next is
        // refused. The byte cap is checked as a margin, because the writer stops early enough to
        // close the match properly.
        if (cap == 0)
            QCOMPARE(written, maxRecordedTicks);
        else
            // Full but for the room a run, a hash, a desync and an end would take.
            QVERIFY(file.size() + largestRunBlockBytes + hashBlockBytes + desyncBlockBytes +
                        endBlockBytes >
                    maxRecordingBytes);
    }

    // What no file of the game holds is not written either: a field, a pointer or a desync out of
    // range ends the match before it.
    void theWriterRefusesWhatCannotBeRead_data() {
        QTest::addColumn<TickRecord>("record");
        QTest::addColumn<bool>("desync");
        TickRecord field;
        field.field = FieldSize{0, 300};
        TickRecord pointer;
        // One past the last row allowed, so the row tests the boundary itself.
        pointer.inputs.right.pointerRow = maxPointerRow + 1;
        TickRecord settings;
        settings.inputs.left.paddleSpeed = 3;
        QTest::newRow("a field of 0") << field << false;
        QTest::newRow("a pointer past its rows") << pointer << false;
        QTest::newRow("settings without their command") << settings << false;
        // The record in this row is not used; the flag sends the test to desync() instead of
        // append().
        QTest::newRow("a desync past the ticks") << TickRecord{} << true;
    }
    void theWriterRefusesWhatCannotBeRead() {
        QFETCH(TickRecord, record);
        QFETCH(bool, desync);
        Chunks chunks;
        RecordingWriter writer(chunks.sink());
        // A refused start must leave the writer usable, which the successful beginMatch() after it
        // shows.
        QVERIFY(!writer.beginMatch(MatchPlace::Host, MatchConfig{.width = 0}));
        QVERIFY(writer.beginMatch(MatchPlace::Host, MatchConfig{}));
        QVERIFY(writer.append(upHeld(), 7));
        // One tick has been played, number 0, so a desync at tick 1 lies just past the ticks
        // recorded.
        if (desync)
            writer.desync({.tick = 1, .foundHere = true, .localHash = 1, .remoteHash = 2});
        else
            QVERIFY(!writer.append(record, 8));
        QVERIFY(!writer.matchOpen());
        // endMatch() is not called, and one tick is too few for a hash. The file reads only if the
        // refusal itself made the writer write the end and hand its bytes over.
        const RecordingRead read = readRecording(chunks.file());
        QVERIFY2(read.recording, describe(read.fault).c_str());
        QCOMPARE(read.recording->matches.at(0).ticks(), 1u);
        QVERIFY(!read.recording->matches[0].desync);
    }

    void aFaultIsSaidInOneLine() {
        // The stray byte follows the 73 bytes of started(), and 'X' is 88 in ASCII, which gives
        // both numbers in the message.
        const RecordingRead read = readFile(started().bytes({'X'}).file());
        QVERIFY(!read.recording);
        QCOMPARE(describe(read.fault), std::string("byte 73: an unknown block kind 88"));
    }

    void malformedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("reason");
        // Takes the expected offset from the builder, so each row marks its fault with fault() or,
        // where it makes no such call, expects byte 0. The file is copied out during the call,
        // while the temporary builder still exists.
        const auto row = [](const char* name, const FileBuilder& file, const char* reason) {
            QTest::newRow(name) << file.file() << file.faultAt() << QString(reason);
        };
        const auto file = [] { return FileBuilder(); };
        const auto withField = [](std::int32_t width, std::int32_t height) {
            TickRecord record;
            record.field = FieldSize{width, height};
            return record;
        };
        TickRecord seeded;
        seeded.seed = 42;

        // The header.
        row("empty", file().fault(), "the file ends inside the file's magic");
        // No fault() comes before the patch, so it changes byte 0, which is also the offset
        // expected.
        row("bad magic", file().header().patch('X').match().run(1).end(1),
            "not a recording of this game (its first bytes are not \"MYCBREC\")");
        row("unknown version", file().fault(8).header().patch(2).match().run(1).end(1),
            "a recording of version 2; this game reads version 1");
        // The version takes bytes 8 and 9. The cut leaves a file of 9 bytes, with half of it.
        row("truncated in the version", file().fault(8).header().cut(1),
            "the file ends inside the file's version");
        row("no match", file().header().fault(), "no match in the file");

        // Truncated in each block, and between blocks where no hash is.
        row("truncated in a match's start", file().header().fault(2).match().cut(3),
            "the file ends inside a match's start");
        row("truncated in a run's inputs", file().header().match().fault(3).run(1).cut(4),
            "the file ends inside a run");
        row("truncated in a run's seed", file().header().match().fault(15).run(1, seeded).cut(7),
            "the file ends inside a run");
        row("truncated in a hash", file().header().match().run(100).fault(5).hash(100).cut(2),
            "the file ends inside a hash");
        // The cut falls on the fault itself, so the file stops right before the byte that says
        // where the desync was found.
        row("truncated in a desync", started().fault(9).desync(foundHere(120)).cut(),
            "the file ends inside a desync");
        row("truncated in a match's end", started().fault(1).end(130).cut(3),
            "the file ends inside a match's end");
        // The file stops between two blocks, which is still refused: inside a match it may break
        // off right after a hash, and here 30 ticks follow the last one.
        row("cut after a run", started().fault(),
            "the file ends inside a match, after tick 130, where no hash is");
        row("cut after a match's start", file().header().match().fault(),
            "the file ends inside a match, after tick 0, where no hash is");
        row("cut after a desync", started().desync(foundHere(120)).fault(),
            "the file ends after a desync, before its match's end");

        // A match's start.
        row("an unknown place", file().header().fault(1).match().patch(3).run(1).end(1),
            "a match played at an unknown place 3");
        row("a field too wide",
            file().header().fault(10).match({.width = 16385, .height = 300}).run(1).end(1),
            "a field of 16385 x 300 in a match's start, outside 1..16384");
        row("a paddle speed of 0", file().header().fault(18).match({.paddleSpeed = 0}),
            "a match's paddle speed of 0");
        row("a ball speed mode of 4", file().header().fault(19).match({.ballSpeedMode = 4}),
            "a match's ball speed mode 4, outside 0..3");

        // Runs.
        row("a run of 0", file().header().match().fault(1).run(0).end(0), "a run of 0 ticks");
        row("a run of 101", file().header().match().fault(1).run(101),
            "a run of 101 ticks, more than the 100 between two hashes");
        // The ticks 60 to 109 would step over the hash due after 100. A run may end on that tick
        // but not cross it.
        row("a run past its hash", file().header().match().run(60).fault(1).run(50, upHeld()),
            "a run of 50 ticks from tick 60 passes the hash due at tick 100");
        row("unknown flags", file().header().match().fault(2).run(1).patch(4).end(1),
            "a run with unknown flags 4");
        row("the left input out of range", file().header().match().fault(3).run(1).patch(3),
            "the left side's input in a run is out of range");
        // The patched byte is the run's byte 13, but the fault is expected at byte 9, where the
        // right side's input begins: a side is refused as a whole.
        row("the right input out of range",
            file().header().match().fault(9).run(1).patch(5, 4).end(1),
            "the right side's input in a run is out of range");
        row("a field of 0 in a run", file().header().match().fault(15).run(1, withField(0, 260)),
            "a field of 0 x 260 in a run, outside 1..16384");
        row("a field too high in a run",
            file().header().match().fault(15).run(1, withField(400, 16385)),
            "a field of 400 x 16385 in a run, outside 1..16384");
        // Applies to runs with no hash between them. The rows built on `longest` repeat the same
        // run after each hash, and that is accepted.
        row("a run equal to the one before", file().header().match().run(10).fault().run(10),
            "a run equal to the one before it (equal ticks make one run)");
        // Builds a match of exactly the allowed length, 43200 seconds. Its size of about 1.2
        // million bytes stays far below the file's cap, so the one tick added next can fail for no
        // other reason.
        FileBuilder longest = file().header().match();
        for (std::uint32_t ticks = 100; ticks <= maxRecordedTicks; ticks += 100)
            longest.run(100).hash(ticks);
        row("too many ticks", longest.fault(1).run(1, upHeld()).end(maxRecordedTicks + 1),
            "more than 4320000 ticks in a match");

        // Hashes.
        row("a hash missing", file().header().match().run(100).fault().run(1, upHeld()),
            "a run where the hash of tick 100 is due");
        // A match that stops on a full second needs both blocks, the hash of that tick and then
        // the end.
        row("an end where a hash is due", file().header().match().run(100).fault().end(100),
            "a match's end where the hash of tick 100 is due");
        row("a hash where none is due", file().header().match().run(50).fault(1).hash(50),
            "a hash of tick 50 after 50 ticks, where none is due");
        row("a hash of another tick", file().header().match().run(100).fault(1).hash(200),
            "a hash of tick 200 after 100 ticks, where one of tick 100 is due");

        // Desyncs.
        row("a desync past the ticks recorded", started().fault(1).desync(foundHere(130)).end(130),
            "a desync found at tick 130, past the 130 ticks recorded");
        // Ticks count from 0, so 4319999 is the last a match may have and this is the first number
        // out of range.
        row("a desync past the ticks of a match",
            started().fault(1).desync({.tick = maxRecordedTicks}).end(130),
            "a desync at tick 4320000, past the 4320000 ticks a match may have");
        row("a desync after more ticks agreed",
            started().fault(5).desync({.tick = 5, .agreedTicks = 6, .foundHere = true}),
            "a desync at tick 5 after 6 ticks agreed");
        // The byte is patched because the struct's bool can hold nothing but the two valid values.
        row("a desync found nowhere", started().fault(9).desync(foundHere(120)).patch(2).end(130),
            "a desync found neither here nor there (2)");
        row("a desync whose hashes agree",
            started().fault(10).desync(
                {.tick = 5, .foundHere = true, .localHash = 7, .remoteHash = 7}),
            "a desync whose two hashes agree");
        // foundHere is left false, which means the other side found the desync. Hashes and agreed
        // ticks must then all be zero, and the fault is placed where that group of values starts,
        // even though the agreed ticks are fine here.
        row("a desync told with hashes", started().fault(5).desync({.tick = 5, .localHash = 1}),
            "a desync the other side found, with hashes or ticks agreed");
        row("a run after the desync", started().desync(foundHere(120)).fault().run(1),
            "a run after the match's desync");
        row("a second desync", started().desync(foundHere(120)).fault().desync(foundHere(121)),
            "a desync after the match's desync");

        // Ends, and what follows them.
        row("an end after other ticks", started().fault(1).end(129),
            "a match's end after 129 ticks, where 130 ran");
        // The chain of no ticks is 0, so an end after 0 ticks may carry no other hash.
        row("an end of no ticks with a hash", file().header().match().fault(5).end(0, 1),
            "a match of no ticks whose end has a hash");
        row("a match inside a match", file().header().match().run(1).fault().match(),
            "a match's start inside the match before it");
        row("trailing bytes", started().end(130).fault().bytes({0, 0, 0}),
            "an unknown block kind 0");
        row("a hash after the end", started().end(130).fault().hash(130), "a hash outside a match");
        // Fills the file with the 4096 matches allowed, each with one tick and its end, so that
        // the start of the next is the first fault.
        FileBuilder most = file().header();
        for (std::size_t m = 0; m < maxRecordedMatches; ++m)
            most.match().run(1).end(1);
        row("too many matches", most.fault().match().run(1).end(1), "more than 4096 matches");
        // The fault is marked before the header, at byte 0: the size is refused before any block
        // is read, or the zeros would be reported as an unknown block kind. The 30 bytes of header
        // and start plus 16777216 - 29 zeros make one byte too many.
        FileBuilder large = file().fault().header().match();
        for (std::size_t bytes = 0; bytes < maxRecordingBytes - 29; ++bytes)
            large.bytes({0});
        row("too large", large,
            "the file is 16777217 bytes long, more than the 16777216 "
            "of a recording");
    }
    void malformedFilesAreRefused() {
        QFETCH(QByteArray, file);
        const RecordingRead read = readFile(file);
        QVERIFY(!read.recording);
        // The reason is compared before the offset, so a file refused on other grounds fails with
        // the reader's own words. QTEST fetches the expected value from the named column.
        QTEST(QString::fromStdString(read.fault.reason), "reason");
        QTEST(static_cast<qint64>(read.fault.offset), "offset");
    }
};

// Runs the tests without creating an application object. The moc output is included after the
// class because it needs the full definition, which exists in this source file alone.
QTEST_APPLESS_MAIN(RecordingTest)
#include "test_recording.moc"
