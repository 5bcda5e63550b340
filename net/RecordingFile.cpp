#include "RecordingFile.h"

RecordingFile::~RecordingFile() {
    endMatch();
}

bool RecordingFile::open(const QString& path, QString& reason) {
    writer_.reset();
    file_.close();
    path_ = path;
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reason = file_.errorString();
        return false;
    }
    writer_.emplace([this](std::span<const std::uint8_t> bytes) {
        file_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file_.flush();
    });
    return true;
}

bool RecordingFile::beginMatch(MatchPlace place, const MatchConfig& config) {
    return writer_ && writer_->beginMatch(place, config);
}

void RecordingFile::tick(const TickRecord& record, std::uint64_t stateHash) {
    if (writer_)
        writer_->append(record, stateHash);
}

void RecordingFile::desync(const Desync& desync) {
    if (!writer_ || desync.tick >= maxRecordedTicks)
        return;
    writer_->desync({.tick = static_cast<std::uint32_t>(desync.tick),
                     .agreedTicks = static_cast<std::uint32_t>(desync.agreedTicks),
                     .foundHere = desync.foundHere,
                     .localHash = desync.localHash,
                     .remoteHash = desync.remoteHash});
}

void RecordingFile::endMatch() {
    if (writer_)
        writer_->endMatch();
}
