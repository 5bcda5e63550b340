// What --desync-log writes, for finding why two machines' matches came apart, as a recording the
// replay plays (RecordingWriter.h): each match of the run in the order played, where it was played,
// the match both agreed on, every confirmed tick's two inputs with the chained hash every second,
// and at a desync its tick and both hashes. Nothing else of the game is written, and nothing
// without the option.
#pragma once

#include "PeerMessages.h"
#include "RecordingFile.h"

class DesyncLog {
public:
    // Starts a match: the run's first in a fresh file, the next ones after it. False when the
    // file cannot be written.
    bool open(const QString& path, PeerRole role, const MatchConfig& match);
    // Each confirmed tick, from the match's first on, with the snapshotHash of the state after it.
    void confirmed(std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash);
    // Writes the desync and ends the match.
    void desync(const Desync& desync) { file_.desync(desync); }

private:
    RecordingFile file_;
};
