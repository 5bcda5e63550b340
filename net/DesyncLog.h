// What --desync-log writes, for finding why two machines' matches came apart: the match both
// agreed on, every confirmed tick's two inputs and state hash as the match goes, and at a desync
// its tick and both hashes. Nothing else of the game is written, and nothing without the option.
#pragma once

#include "PeerMessages.h"
#include "RollbackSession.h"

#include <QFile>
#include <QString>

class DesyncLog {
public:
    // Starts the file afresh; false when it cannot be written.
    bool open(const QString& path, PeerRole role, const MatchConfig& match);
    void confirmed(std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash);
    void desync(const Desync& desync);

private:
    void write(const QByteArray& line);

    QFile file_;
};
