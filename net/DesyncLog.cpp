#include "DesyncLog.h"

DesyncLog::~DesyncLog() {
    if (writer_)
        writer_->endMatch();
}

bool DesyncLog::open(const QString& path, PeerRole role, const MatchConfig& match) {
    if (writer_ && file_.fileName() == path) {
        writer_->endMatch();
    } else {
        writer_.reset();
        file_.close();
        file_.setFileName(path);
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // Each block is on disk as soon as the writer hands it over: a game that is killed loses
        // at most the second under way.
        writer_.emplace([this](std::span<const std::uint8_t> bytes) {
            file_.write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qint64>(bytes.size()));
            file_.flush();
        });
    }
    return writer_->beginMatch(role == PeerRole::Host ? MatchPlace::Host : MatchPlace::Guest,
                               match);
}

void DesyncLog::confirmed(std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash) {
    if (writer_ && tick == writer_->ticks())
        writer_->append({inputs, {}, {}}, hash);
}

void DesyncLog::desync(const Desync& desync) {
    if (!writer_ || desync.tick >= maxRecordedTicks)
        return;
    writer_->desync({.tick = static_cast<std::uint32_t>(desync.tick),
                     .agreedTicks = static_cast<std::uint32_t>(desync.agreedTicks),
                     .foundHere = desync.foundHere,
                     .localHash = desync.localHash,
                     .remoteHash = desync.remoteHash});
}
