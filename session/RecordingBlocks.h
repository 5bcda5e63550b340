// The bytes of a recording, block by block: the file's header, then for each match its start, its
// runs of ticks with a chained hash every second, a desync where the desync log found one, and its
// end. Each block has an encoder and a reader of untrusted bytes that checks every field it holds;
// which block may follow which is the reader's (RecordingReader.h). The layout, little-endian, is
// in docs/replay-format.md.
#pragma once

#include "CanonicalBytes.h"
#include "Recording.h"
#include "StrictReader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

constexpr std::array<std::uint8_t, 8> recordingMagic = {'M', 'Y', 'C', 'B', 'R', 'E', 'C', '\n'};
constexpr std::uint16_t recordingVersion = 1;

// What starts each block, after the file's header.
enum class BlockKind : std::uint8_t {
    Match = 'M',
    Run = 'R',
    Hash = 'H',
    Desync = 'D',
    End = 'E',
};

// Each block's size in bytes, its kind byte included.
constexpr std::size_t fileHeaderBytes = 10;
constexpr std::size_t matchBlockBytes = 20;
constexpr std::size_t hashBlockBytes = 13;
constexpr std::size_t desyncBlockBytes = 26;
constexpr std::size_t endBlockBytes = 13;
std::size_t runBlockBytes(const TickRecord& record);
constexpr std::size_t largestRunBlockBytes = 31;

// Why a file was refused, and where: the offset of the field at fault.
struct RecordingFault {
    std::size_t offset = 0;
    std::string reason;
};
// One line for a person: "byte 57: a run of 0 ticks".
std::string describe(const RecordingFault& fault);

// A recording's bytes read front to back, keeping the first fault.
class RecordingInput {
public:
    explicit RecordingInput(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // A value; when the bytes run out, the fault is that the file ends inside `block`.
    template <typename Unsigned> bool read(Unsigned& value, const char* block) {
        const std::size_t at = in_.offset();
        return in_.read(value) || fail(at, std::string("the file ends inside ") + block);
    }
    bool take(std::size_t count, std::span<const std::uint8_t>& taken, const char* block);
    // Keeps the first fault only; always false.
    bool fail(std::size_t at, std::string reason);

    std::size_t offset() const { return in_.offset(); }
    bool atEnd() const { return in_.atEnd(); }
    const std::optional<RecordingFault>& fault() const { return fault_; }

private:
    StrictReader in_;
    std::optional<RecordingFault> fault_;
};

void addFileHeader(CanonicalBytes& out);
void addMatchStart(CanonicalBytes& out, MatchPlace place, const MatchConfig& config);
void addRun(CanonicalBytes& out, const RecordedRun& run);
void addHash(CanonicalBytes& out, const RecordedHash& hash);
void addDesync(CanonicalBytes& out, const RecordedDesync& desync);
void addEnd(CanonicalBytes& out, const RecordedHash& end);

// Each reads one block, the kind byte already read, and checks what the block alone can tell.
bool readFileHeader(RecordingInput& in);
bool readMatchStart(RecordingInput& in, MatchPlace& place, MatchConfig& config);
bool readRun(RecordingInput& in, RecordedRun& run);
bool readHash(RecordingInput& in, RecordedHash& hash);
bool readDesync(RecordingInput& in, RecordedDesync& desync);
bool readEnd(RecordingInput& in, RecordedHash& end);
