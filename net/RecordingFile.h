// A recording written to a file as the matches go (RecordingWriter.h): each match of the run after
// the one before, each block on disk as soon as the writer hands it over, so that a game that is
// killed loses at most the second under way. Nothing is written unless a file was opened.
#pragma once

#include "RecordingWriter.h"
#include "RollbackSession.h"

#include <QFile>
#include <QString>

#include <optional>

class RecordingFile {
public:
    // Ends the match under way.
    ~RecordingFile();

    // Starts the file afresh; false, with the reason, when it cannot be written.
    bool open(const QString& path, QString& reason);
    bool isOpen() const { return writer_.has_value(); }
    const QString& path() const { return path_; }

    // Ends the match under way, if any, and starts the next; false when none could start (no file,
    // a configuration out of range, a file full).
    bool beginMatch(MatchPlace place, const MatchConfig& config);
    // Ticks of the match under way so far.
    std::uint32_t ticks() const { return writer_ ? writer_->ticks() : 0; }
    // The match's next tick, with the snapshotHash of the state after it.
    void tick(const TickRecord& record, std::uint64_t stateHash);
    // Writes where the match came apart, and ends it.
    void desync(const Desync& desync);
    void endMatch();

private:
    QString path_;
    QFile file_;
    std::optional<RecordingWriter> writer_;
};
