// Writes the recording fuzzer's seeds, one file each, into the folder given on the command line:
// matches of made-up players on this machine and over the network, a desync found here and one
// told by the other side, and a file cut where a game was killed.
#include "RecordingWriter.h"
#include "ScriptedMatch.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

class SeedFile {
public:
    SeedFile() : writer_([this](std::span<const std::uint8_t> b) { add(b); }) {}

    // The first `ticks` of a scripted match, played at `place`.
    std::uint64_t play(MatchPlace place, std::uint64_t seed, std::size_t ticks) {
        const ScriptedMatch played = playScriptedMatch(seed, ticks);
        writer_.beginMatch(place, played.config);
        std::uint64_t chain = 0;
        for (std::size_t t = 0; t < ticks; ++t) {
            writer_.append(played.records[t], played.stateHashes[t]);
            chain = chainedHash(chain, played.stateHashes[t]);
        }
        return chain;
    }
    RecordingWriter& writer() { return writer_; }
    bool save(const std::string& path) const {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes_.data()),
                   static_cast<std::streamsize>(bytes_.size()));
        return static_cast<bool>(file);
    }

private:
    void add(std::span<const std::uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }

    std::vector<std::uint8_t> bytes_;
    RecordingWriter writer_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    SeedFile local;
    local.play(MatchPlace::ThisMachine, 1, 520);
    local.writer().endMatch();

    SeedFile desyncs;
    const std::uint64_t chain = desyncs.play(MatchPlace::Host, 2, 160);
    desyncs.writer().desync(
        {.tick = 159, .agreedTicks = 100, .foundHere = true, .localHash = chain, .remoteHash = 1});
    desyncs.writer().beginMatch(MatchPlace::Guest, MatchConfig{});
    desyncs.writer().desync({.tick = 40});

    // The last match's second under way was never handed over.
    SeedFile killed;
    killed.play(MatchPlace::Guest, 3, 120);
    killed.play(MatchPlace::ThisMachine, 4, 250);

    const std::pair<const char*, const SeedFile*> seeds[] = {
        {"a-local-match", &local},
        {"desyncs-found-here-and-told", &desyncs},
        {"a-killed-game", &killed},
    };
    for (const auto& [name, seed] : seeds)
        if (!seed->save(std::string(argv[1]) + "/" + name)) {
            std::fprintf(stderr, "cannot write %s in %s\n", name, argv[1]);
            return 1;
        }
    return 0;
}
