// libFuzzer entry point for a recording file, which may come from anywhere: the reader refuses it
// with a reason and a place inside it, or takes it within the caps, in the one encoding the writer
// gives (the blocks encoded again are the very bytes); and the replay plays what it took, a few
// hundred ticks of it, without a fault.
#include "RecordingReader.h"
#include "ReplaySession.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Ticks replayed per input, over all its matches: the game's own fuzzer plays the rules at length.
constexpr std::uint64_t replayedTicks = 300;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "recording fuzzer: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

std::vector<std::uint8_t> encodeAgain(const Recording& recording) {
    CanonicalBytes out;
    addFileHeader(out);
    for (const RecordedMatch& match : recording.matches) {
        addMatchStart(out, match.place, match.config);
        std::uint64_t ticks = 0;
        std::size_t hashes = 0;
        for (const RecordedRun& run : match.runs) {
            addRun(out, run);
            ticks += run.ticks;
            if (hashes < match.hashes.size() && match.hashes[hashes].ticks == ticks)
                addHash(out, match.hashes[hashes++]);
        }
        if (hashes != match.hashes.size())
            fail("a hash the runs never reach");
        if (match.desync)
            addDesync(out, *match.desync);
        if (match.end)
            addEnd(out, *match.end);
    }
    return out.bytes();
}

void replay(const Recording& recording) {
    std::uint64_t left = replayedTicks;
    for (const RecordedMatch& match : recording.matches) {
        if (match.ticks() > maxRecordedTicks)
            fail("a match longer than the cap");
        ReplaySession session(match);
        for (; left > 0 && session.wantsTicks(); --left)
            session.runTick();
        if (left == 0)
            return;
        if (!session.finished() && !session.parting())
            fail("a replay that stops short without parting");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RecordingRead read = readRecording({data, size});
    if (!read.recording) {
        if (read.fault.reason.empty() || read.fault.offset > size)
            fail("a refusal without its reason or place");
        return 0;
    }
    if (read.recording->matches.empty() || read.recording->matches.size() > maxRecordedMatches)
        fail("a number of matches out of bounds");
    const std::vector<std::uint8_t> again = encodeAgain(*read.recording);
    if (!std::equal(again.begin(), again.end(), data, data + size))
        fail("a recording taken that encodes otherwise");
    replay(*read.recording);
    return 0;
}
