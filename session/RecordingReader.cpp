#include "RecordingReader.h"

namespace {

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

const char* blockName(std::uint8_t kind) {
    switch (static_cast<BlockKind>(kind)) {
    case BlockKind::Match:
        return "a match's start";
    case BlockKind::Run:
        return "a run";
    case BlockKind::Hash:
        return "a hash";
    case BlockKind::Desync:
        return "a desync";
    case BlockKind::End:
        return "a match's end";
    }
    return nullptr;
}

// How long each match's lists are, counted by the pass that checks the file, so that the pass that
// keeps it allocates each list once.
struct MatchSizes {
    std::size_t runs = 0;
    std::size_t hashes = 0;
};

// Walks the blocks in order and checks which may follow which: a match's start outside a match,
// runs that never pass a tick whose hash is due, that hash next, at most one desync and then the
// end. Without a recording to fill it checks and counts only.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, std::vector<MatchSizes>& sizes, Recording* out)
        : in_(bytes), sizes_(sizes), out_(out) {}

    bool parse() {
        if (!readFileHeader(in_))
            return false;
        while (!in_.atEnd())
            if (!block())
                return false;
        return fileEnds();
    }
    const std::optional<RecordingFault>& fault() const { return in_.fault(); }

private:
    bool block() {
        const std::size_t at = in_.offset();
        std::uint8_t kind = 0;
        in_.read(kind, "a block");
        const char* name = blockName(kind);
        if (name == nullptr)
            return in_.fail(at, "an unknown block kind " + number(kind));
        if (!inMatch_)
            return kind == static_cast<std::uint8_t>(BlockKind::Match)
                       ? matchStart(at)
                       : in_.fail(at, std::string(name) + " outside a match");
        if (desynced_ && kind != static_cast<std::uint8_t>(BlockKind::End))
            return in_.fail(at, std::string(name) + " after the match's desync");
        if (hashDue() && kind != static_cast<std::uint8_t>(BlockKind::Hash))
            return in_.fail(at, std::string(name) + " where the hash of tick " + number(ticks_) +
                                    " is due");
        switch (static_cast<BlockKind>(kind)) {
        case BlockKind::Match:
            return in_.fail(at, "a match's start inside the match before it");
        case BlockKind::Run:
            return run(at);
        case BlockKind::Hash:
            return hash(at);
        case BlockKind::Desync:
            return desync(at);
        case BlockKind::End:
            return end(at);
        }
        return false;
    }

    bool matchStart(std::size_t at) {
        if (matches_ == maxRecordedMatches)
            return in_.fail(at, "more than " + number(maxRecordedMatches) + " matches");
        MatchPlace place{};
        MatchConfig config;
        if (!readMatchStart(in_, place, config))
            return false;
        if (out_) {
            RecordedMatch& match = out_->matches.emplace_back();
            match.place = place;
            match.config = config;
            match.runs.reserve(sizes_[matches_].runs);
            match.hashes.reserve(sizes_[matches_].hashes);
        } else {
            sizes_.emplace_back();
        }
        ++matches_;
        inMatch_ = true;
        ticks_ = hashed_ = 0;
        desynced_ = false;
        lastRun_.reset();
        return true;
    }

    bool run(std::size_t at) {
        RecordedRun run;
        if (!readRun(in_, run))
            return false;
        const std::uint32_t toHash = ticksPerRecordedHash - ticks_ % ticksPerRecordedHash;
        if (run.ticks > toHash)
            return in_.fail(at + 1, "a run of " + number(run.ticks) + " ticks from tick " +
                                        number(ticks_) + " passes the hash due at tick " +
                                        number(ticks_ + toHash));
        if (ticks_ + run.ticks > maxRecordedTicks)
            return in_.fail(at + 1, "more than " + number(maxRecordedTicks) + " ticks in a match");
        if (lastRun_ && lastRun_->record == run.record)
            return in_.fail(at, "a run equal to the one before it (equal ticks make one run)");
        ticks_ += run.ticks;
        lastRun_ = run;
        if (out_)
            out_->matches.back().runs.push_back(run);
        else
            ++sizes_.back().runs;
        return true;
    }

    bool hash(std::size_t at) {
        RecordedHash hash;
        if (!readHash(in_, hash))
            return false;
        if (!hashDue() || hash.ticks != ticks_)
            return in_.fail(at + 1, "a hash of tick " + number(hash.ticks) + " after " +
                                        number(ticks_) + " ticks, where " +
                                        (hashDue() ? "one of tick " + number(ticks_) : "none") +
                                        " is due");
        hashed_ = ticks_;
        // A run after a hash may repeat the one before it.
        lastRun_.reset();
        if (out_)
            out_->matches.back().hashes.push_back(hash);
        else
            ++sizes_.back().hashes;
        return true;
    }

    bool desync(std::size_t at) {
        RecordedDesync desync;
        if (!readDesync(in_, desync))
            return false;
        if (desync.foundHere && desync.tick >= ticks_)
            return in_.fail(at + 1, "a desync found at tick " + number(desync.tick) +
                                        ", past the " + number(ticks_) + " ticks recorded");
        desynced_ = true;
        if (out_)
            out_->matches.back().desync = desync;
        return true;
    }

    bool end(std::size_t at) {
        RecordedHash end;
        if (!readEnd(in_, end))
            return false;
        if (end.ticks != ticks_)
            return in_.fail(at + 1, "a match's end after " + number(end.ticks) + " ticks, where " +
                                        number(ticks_) + " ran");
        if (end.ticks == 0 && end.hash != 0)
            return in_.fail(at + 5, "a match of no ticks whose end has a hash");
        inMatch_ = false;
        if (out_)
            out_->matches.back().end = end;
        return true;
    }

    // A match the game was killed in stops at its last hash, which the writer wrote with it.
    bool fileEnds() {
        const std::size_t at = in_.offset();
        if (matches_ == 0)
            return in_.fail(at, "no match in the file");
        if (!inMatch_)
            return true;
        if (desynced_)
            return in_.fail(at, "the file ends after a desync, before its match's end");
        if (ticks_ == 0 || ticks_ != hashed_)
            return in_.fail(at, "the file ends inside a match, after tick " + number(ticks_) +
                                    ", where no hash is");
        return true;
    }

    bool hashDue() const { return ticks_ > hashed_ && ticks_ % ticksPerRecordedHash == 0; }

    RecordingInput in_;
    std::vector<MatchSizes>& sizes_;
    Recording* out_;
    std::size_t matches_ = 0;
    // Of the match being read.
    bool inMatch_ = false;
    std::uint32_t ticks_ = 0;
    std::uint32_t hashed_ = 0;
    bool desynced_ = false;
    // The run before, unless a hash came since.
    std::optional<RecordedRun> lastRun_;
};

} // namespace

std::optional<RecordingFault> recordingSizeFault(std::uint64_t bytes) {
    if (bytes <= maxRecordingBytes)
        return std::nullopt;
    return RecordingFault{0, "the file is " + number(bytes) + " bytes long, more than the " +
                                 number(maxRecordingBytes) + " of a recording"};
}

RecordingRead readRecording(std::span<const std::uint8_t> bytes) {
    if (std::optional<RecordingFault> fault = recordingSizeFault(bytes.size()))
        return {std::nullopt, std::move(*fault)};
    std::vector<MatchSizes> sizes;
    Parser check(bytes, sizes, nullptr);
    if (!check.parse())
        return {std::nullopt, *check.fault()};
    Recording recording;
    recording.matches.reserve(sizes.size());
    Parser keep(bytes, sizes, &recording);
    keep.parse();
    return {std::move(recording), {}};
}
