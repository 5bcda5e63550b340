// Writes a recording as the matches go, a tick at a time: it joins equal ticks into runs, chains
// the state hashes, and hands its bytes to the sink in whole blocks at every hash (each second of
// play), at a desync and at a match's end, so that a game killed in a match loses at most its last
// second and leaves a file the reader takes. It never writes what the reader would refuse: a match
// past a cap of Recording.h ends there, and nothing more is written of it.
#pragma once

#include "CanonicalBytes.h"
#include "Recording.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class RecordingWriter {
public:
    // Takes the bytes to write, in order; the file's header comes with the first match's.
    using Sink = std::function<void(std::span<const std::uint8_t> bytes)>;

    explicit RecordingWriter(Sink sink) : sink_(std::move(sink)) {}

    // Ends the match open, if any, and starts another; false, with none open, when its
    // configuration is out of range or the file holds the most matches. A match is written with
    // its first tick (or its desync): one that ends before has left nothing in the file.
    bool beginMatch(MatchPlace place, const MatchConfig& config);
    // The tick just run, and the snapshotHash of the match after it. False, with nothing written,
    // when no match is open; when the record is out of range or the match or the file is full,
    // the match is ended before it.
    bool append(const TickRecord& record, std::uint64_t stateHash);
    // The match came apart: writes where, and ends it. A desync out of range is left out.
    void desync(const RecordedDesync& desync);
    void endMatch();

    bool matchOpen() const { return open_; }
    // Ticks of the match open so far.
    std::uint32_t ticks() const { return ticks_; }

private:
    // Whether `bytes` more, and then a hash, a desync and the end, fit in the file.
    bool fits(std::size_t bytes) const;
    // Writes the file's header (once) and the match's start, unless the file is full.
    bool startWriting(std::size_t firstBlockBytes);
    void closeRun();
    void handOff();

    Sink sink_;
    CanonicalBytes pending_;
    std::size_t handedOff_ = 0;
    bool headerWritten_ = false;
    std::size_t matchesWritten_ = 0;

    bool open_ = false;
    bool started_ = false;
    MatchPlace place_ = MatchPlace::ThisMachine;
    MatchConfig config_;
    std::optional<RecordedRun> run_;
    std::uint32_t ticks_ = 0;
    std::uint64_t chain_ = 0;
};
