#include "RecordingBlocks.h"

#include "GameTerms.h"
#include "InputCodec.h"
#include "PeerMessages.h"

namespace {

constexpr std::uint8_t fieldFlag = 1;
constexpr std::uint8_t seedFlag = 2;

void addKind(CanonicalBytes& out, BlockKind kind) {
    out.add(static_cast<std::uint8_t>(kind));
}

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

bool fieldSideFits(std::int32_t side) {
    return side >= 1 && side <= maxFieldSide;
}

// A field's two sides, as the match's start and a run both hold them.
bool readField(RecordingInput& in, std::int32_t& width, std::int32_t& height, const char* block) {
    const std::size_t at = in.offset();
    std::uint32_t w = 0, h = 0;
    if (!in.read(w, block) || !in.read(h, block))
        return false;
    width = static_cast<std::int32_t>(w);
    height = static_cast<std::int32_t>(h);
    if (!fieldSideFits(width) || !fieldSideFits(height))
        return in.fail(at, std::string("a field of ") + std::to_string(width) + " x " +
                               std::to_string(height) + " in " + block + ", outside 1.." +
                               std::to_string(maxFieldSide));
    return true;
}

bool readSideInput(RecordingInput& in, SideInput& input, const char* side) {
    const std::size_t at = in.offset();
    std::span<const std::uint8_t> bytes;
    if (!in.take(encodedInputBytes, bytes, "a run"))
        return false;
    StrictReader inputBytes(bytes);
    return readInput(inputBytes, input) ||
           in.fail(at, std::string("the ") + side + " side's input in a run is out of range");
}

} // namespace

std::size_t runBlockBytes(const TickRecord& record) {
    return 3 + 2 * encodedInputBytes + (record.field ? 8 : 0) + (record.seed ? 8 : 0);
}

std::string describe(const RecordingFault& fault) {
    return "byte " + number(fault.offset) + ": " + fault.reason;
}

bool RecordingInput::take(std::size_t count, std::span<const std::uint8_t>& taken,
                          const char* block) {
    const std::size_t at = in_.offset();
    return in_.take(count, taken) || fail(at, std::string("the file ends inside ") + block);
}

bool RecordingInput::fail(std::size_t at, std::string reason) {
    if (!fault_)
        fault_ = RecordingFault{at, std::move(reason)};
    return false;
}

void addFileHeader(CanonicalBytes& out) {
    for (std::uint8_t byte : recordingMagic)
        out.add(byte);
    out.add(recordingVersion);
}

void addMatchStart(CanonicalBytes& out, MatchPlace place, const MatchConfig& config) {
    addKind(out, BlockKind::Match);
    out.add(static_cast<std::uint8_t>(place));
    out.add(config.seed);
    out.add(config.width);
    out.add(config.height);
    out.add(config.paddleSpeed);
    out.add(config.ballSpeedMode);
}

void addRun(CanonicalBytes& out, const RecordedRun& run) {
    addKind(out, BlockKind::Run);
    out.add(static_cast<std::uint8_t>(run.ticks));
    const TickRecord& record = run.record;
    out.add(
        static_cast<std::uint8_t>((record.field ? fieldFlag : 0) | (record.seed ? seedFlag : 0)));
    addInput(out, record.inputs.left);
    addInput(out, record.inputs.right);
    if (record.field) {
        out.add(record.field->width);
        out.add(record.field->height);
    }
    if (record.seed)
        out.add(*record.seed);
}

void addHash(CanonicalBytes& out, const RecordedHash& hash) {
    addKind(out, BlockKind::Hash);
    out.add(hash.ticks);
    out.add(hash.hash);
}

void addDesync(CanonicalBytes& out, const RecordedDesync& desync) {
    addKind(out, BlockKind::Desync);
    out.add(desync.tick);
    out.add(desync.agreedTicks);
    out.add(desync.foundHere);
    out.add(desync.localHash);
    out.add(desync.remoteHash);
}

void addEnd(CanonicalBytes& out, const RecordedHash& end) {
    addKind(out, BlockKind::End);
    out.add(end.ticks);
    out.add(end.hash);
}

bool readFileHeader(RecordingInput& in) {
    std::span<const std::uint8_t> magic;
    if (!in.take(recordingMagic.size(), magic, "the file's magic"))
        return false;
    if (!std::equal(magic.begin(), magic.end(), recordingMagic.begin()))
        return in.fail(0, "not a recording of this game (its first bytes are not \"MYCBREC\")");
    const std::size_t at = in.offset();
    std::uint16_t version = 0;
    if (!in.read(version, "the file's version"))
        return false;
    if (version != recordingVersion)
        return in.fail(at, "a recording of version " + number(version) +
                               "; this game reads version " + number(recordingVersion));
    return true;
}

bool readMatchStart(RecordingInput& in, MatchPlace& place, MatchConfig& config) {
    constexpr const char* block = "a match's start";
    const std::size_t placeAt = in.offset();
    std::uint8_t placeByte = 0;
    if (!in.read(placeByte, block))
        return false;
    if (placeByte > static_cast<std::uint8_t>(MatchPlace::Guest))
        return in.fail(placeAt, "a match played at an unknown place " + number(placeByte));
    place = static_cast<MatchPlace>(placeByte);
    if (!in.read(config.seed, block) || !readField(in, config.width, config.height, block))
        return false;
    const std::size_t speedAt = in.offset();
    if (!in.read(config.paddleSpeed, block) || !in.read(config.ballSpeedMode, block))
        return false;
    if (config.paddleSpeed < 1)
        return in.fail(speedAt, "a match's paddle speed of 0");
    if (config.ballSpeedMode > SteadySpeed)
        return in.fail(speedAt + 1, "a match's ball speed mode " + number(config.ballSpeedMode) +
                                        ", outside 0.." + number(SteadySpeed));
    return true;
}

bool readRun(RecordingInput& in, RecordedRun& run) {
    constexpr const char* block = "a run";
    const std::size_t ticksAt = in.offset();
    std::uint8_t ticks = 0, flags = 0;
    if (!in.read(ticks, block))
        return false;
    if (ticks == 0)
        return in.fail(ticksAt, "a run of 0 ticks");
    if (ticks > ticksPerRecordedHash)
        return in.fail(ticksAt, "a run of " + number(ticks) + " ticks, more than the " +
                                    number(ticksPerRecordedHash) + " between two hashes");
    run.ticks = ticks;
    const std::size_t flagsAt = in.offset();
    if (!in.read(flags, block))
        return false;
    if ((flags & ~(fieldFlag | seedFlag)) != 0)
        return in.fail(flagsAt, "a run with unknown flags " + number(flags));
    TickRecord& record = run.record;
    if (!readSideInput(in, record.inputs.left, "left") ||
        !readSideInput(in, record.inputs.right, "right"))
        return false;
    record.field.reset();
    record.seed.reset();
    if ((flags & fieldFlag) != 0 &&
        !readField(in, record.field.emplace().width, record.field->height, block))
        return false;
    return (flags & seedFlag) == 0 || in.read(record.seed.emplace(), block);
}

bool readHash(RecordingInput& in, RecordedHash& hash) {
    return in.read(hash.ticks, "a hash") && in.read(hash.hash, "a hash");
}

bool readDesync(RecordingInput& in, RecordedDesync& desync) {
    constexpr const char* block = "a desync";
    const std::size_t at = in.offset();
    std::uint8_t foundHere = 0;
    if (!in.read(desync.tick, block) || !in.read(desync.agreedTicks, block))
        return false;
    const std::size_t foundAt = in.offset();
    if (!in.read(foundHere, block) || !in.read(desync.localHash, block) ||
        !in.read(desync.remoteHash, block))
        return false;
    if (desync.tick >= maxRecordedTicks)
        return in.fail(at, "a desync at tick " + number(desync.tick) + ", past the " +
                               number(maxRecordedTicks) + " ticks a match may have");
    if (desync.agreedTicks > desync.tick)
        return in.fail(at + 4, "a desync at tick " + number(desync.tick) + " after " +
                                   number(desync.agreedTicks) + " ticks agreed");
    if (foundHere > 1)
        return in.fail(foundAt,
                       "a desync found neither here nor there (" + number(foundHere) + ")");
    desync.foundHere = foundHere == 1;
    if (desync.foundHere && desync.localHash == desync.remoteHash)
        return in.fail(foundAt + 1, "a desync whose two hashes agree");
    if (!desync.foundHere &&
        (desync.agreedTicks != 0 || desync.localHash != 0 || desync.remoteHash != 0))
        return in.fail(at + 4, "a desync the other side found, with hashes or ticks agreed");
    return true;
}

bool readEnd(RecordingInput& in, RecordedHash& end) {
    return in.read(end.ticks, "a match's end") && in.read(end.hash, "a match's end");
}
