#include "DesyncLog.h"

namespace {

// One side's input: control and level, the keys held (u, d), the pointer's count and row, and the
// command with its settings.
QByteArray describe(const SideInput& input) {
    return QByteArray::number(static_cast<int>(input.control)) + "/" +
           QByteArray::number(input.computerLevel) + " " + (input.upHeld ? "u" : "-") +
           (input.downHeld ? "d" : "-") + " " + QByteArray::number(input.pointerMoves) + "@" +
           QByteArray::number(input.pointerRow) + " " +
           QByteArray::number(static_cast<int>(input.command)) + "/" +
           QByteArray::number(input.paddleSpeed) + "/" + QByteArray::number(input.ballSpeedMode);
}

QByteArray hex(std::uint64_t value) {
    return QByteArray::number(static_cast<qulonglong>(value), 16).rightJustified(16, '0');
}

} // namespace

bool DesyncLog::open(const QString& path, PeerRole role, const MatchConfig& match) {
    // A host's next match starts a log of its own.
    file_.close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    write("myacheboy desync log, protocol " + QByteArray::number(protocolVersion) + ", " +
          (role == PeerRole::Host ? "host (left side)" : "guest (right side)"));
    write("match: seed " + hex(match.seed) + ", field " + QByteArray::number(match.width) + "x" +
          QByteArray::number(match.height) + ", paddle speed " +
          QByteArray::number(match.paddleSpeed) + ", speed mode " +
          QByteArray::number(match.ballSpeedMode));
    write("tick: left input | right input | hash of the state after it "
          "(input: control/level keys moves@row command/speed/mode)");
    return true;
}

void DesyncLog::confirmed(std::uint64_t tick, const TickInputs& inputs, std::uint64_t hash) {
    write(QByteArray::number(static_cast<qulonglong>(tick)) + ": " + describe(inputs.left) + " | " +
          describe(inputs.right) + " | " + hex(hash));
}

void DesyncLog::desync(const Desync& desync) {
    if (!file_.isOpen())
        return;
    QByteArray line = "desync at tick " + QByteArray::number(static_cast<qulonglong>(desync.tick));
    if (desync.foundHere)
        line += " (ticks before " +
                QByteArray::number(static_cast<qulonglong>(desync.agreedTicks)) +
                " agreed): chained hash here " + hex(desync.localHash) + ", there " +
                hex(desync.remoteHash);
    else
        line += ", found by the other side";
    write(line);
    file_.flush();
}

void DesyncLog::write(const QByteArray& line) {
    if (file_.isOpen())
        file_.write(line + '\n');
}
