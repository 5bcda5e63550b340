#include "RecordingWriter.h"

#include "MatchSnapshot.h"
#include "RecordingBlocks.h"

namespace {

// Room kept for what may close a match: the hash of the second under way, a desync, the end.
constexpr std::size_t closingBytes = hashBlockBytes + desyncBlockBytes + endBlockBytes;

// Whether the reader gives back what a block's encoder wrote: whatever else the writer took would
// make a file the reader refuses, or reads otherwise.
template <typename Value, typename Add, typename Read>
bool roundTrips(const Value& value, Add add, Read read) {
    CanonicalBytes bytes;
    add(bytes, value);
    RecordingInput in(bytes.bytes());
    std::uint8_t kind = 0;
    Value back{};
    return in.read(kind, "a block") && read(in, back) && in.atEnd() && back == value;
}

} // namespace

bool RecordingWriter::beginMatch(MatchPlace place, const MatchConfig& config) {
    endMatch();
    const bool readable = roundTrips(
        std::pair{place, config},
        [](CanonicalBytes& out, const auto& start) {
            addMatchStart(out, start.first, start.second);
        },
        [](RecordingInput& in, auto& start) {
            return readMatchStart(in, start.first, start.second);
        });
    if (!readable || matchesWritten_ == maxRecordedMatches)
        return false;
    open_ = true;
    place_ = place;
    config_ = config;
    return true;
}

bool RecordingWriter::append(const TickRecord& record, std::uint64_t stateHash) {
    if (!open_)
        return false;
    if (run_ && run_->record == record) {
        ++run_->ticks;
    } else {
        const RecordedRun run{1, record};
        const bool recordable =
            ticks_ < maxRecordedTicks && roundTrips(run, addRun, readRun) &&
            (started_ ? fits(runBlockBytes(record)) : startWriting(runBlockBytes(record)));
        if (!recordable) {
            endMatch();
            return false;
        }
        closeRun();
        run_ = run;
    }
    ++ticks_;
    chain_ = chainedHash(chain_, stateHash);
    if (ticks_ % ticksPerRecordedHash == 0) {
        closeRun();
        addHash(pending_, {ticks_, chain_});
        handOff();
    }
    return true;
}

void RecordingWriter::desync(const RecordedDesync& desync) {
    if (!open_)
        return;
    const bool recordable = roundTrips(desync, addDesync, readDesync) &&
                            (!desync.foundHere || desync.tick < ticks_) &&
                            (started_ || startWriting(desyncBlockBytes));
    if (recordable) {
        closeRun();
        addDesync(pending_, desync);
    }
    endMatch();
}

void RecordingWriter::endMatch() {
    if (started_) {
        closeRun();
        addEnd(pending_, {ticks_, chain_});
        handOff();
    }
    open_ = started_ = false;
    ticks_ = 0;
    chain_ = 0;
}

bool RecordingWriter::fits(std::size_t bytes) const {
    const std::size_t written =
        handedOff_ + pending_.bytes().size() + (run_ ? runBlockBytes(run_->record) : 0);
    return written + bytes + closingBytes <= maxRecordingBytes;
}

bool RecordingWriter::startWriting(std::size_t firstBlockBytes) {
    if (!fits((headerWritten_ ? 0 : fileHeaderBytes) + matchBlockBytes + firstBlockBytes))
        return false;
    if (!headerWritten_)
        addFileHeader(pending_);
    addMatchStart(pending_, place_, config_);
    headerWritten_ = started_ = true;
    ++matchesWritten_;
    return true;
}

void RecordingWriter::closeRun() {
    if (run_)
        addRun(pending_, *run_);
    run_.reset();
}

void RecordingWriter::handOff() {
    const std::vector<std::uint8_t>& bytes = pending_.bytes();
    if (!bytes.empty())
        sink_(bytes);
    handedOff_ += bytes.size();
    pending_ = {};
}
