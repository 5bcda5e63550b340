#include "ReplayPlay.h"

#include "GameTexts.h"
#include "PlayField.h"
#include "RecordingReader.h"
#include "TForm1.h"

#include <QFile>

ReplayPlay::ReplayPlay(Recording recording, TForm1& form1)
    : recording_(std::move(recording)), form1_(form1),
      pacer_([this] { return session_->runTick(); }, [this](int) { return afterTicks(); }) {}

void ReplayPlay::start() {
    play(0);
}

void ReplayPlay::play(std::size_t match) {
    match_ = match;
    session_ = std::make_unique<ReplaySession>(recording_.matches[match]);
    form1_.showMatch(*session_, [this] { pacer_.wake(); });
    followField();
    showNotice();
    pacer_.wake();
}

bool ReplayPlay::afterTicks() {
    form1_.matchTicked();
    followField();
    if (session_->finished() && !session_->parting() && match_ + 1 < recording_.matches.size()) {
        play(match_ + 1);
        return true;
    }
    showNotice();
    return session_->wantsTicks();
}

// The window takes the field the recorded match had, whenever it changed.
void ReplayPlay::followField() {
    const VirtualClockWindow& field = session_->newest().game().window;
    if (field.outerWidth() != form1_.outerWidth() || field.outerHeight() != form1_.outerHeight())
        form1_.setOuterSize(field.outerWidth(), field.outerHeight());
}

void ReplayPlay::showNotice() {
    QString notice;
    if (const std::optional<ReplayParting>& parting = session_->parting())
        notice = gameText("ReplayPlay",
                          "Повтор разошёлся с записью на такте %1: до такта %2 всё совпадало.")
                     .arg(parting->tick)
                     .arg(parting->agreedTicks);
    else if (session_->ended() || session_->finished())
        notice = gameText("ReplayPlay", "Повтор окончен.");
    else
        notice =
            (session_->paused() ? gameText("ReplayPlay", "Повтор записи: партия %1 из %2, пауза.")
                                : gameText("ReplayPlay", "Повтор записи: партия %1 из %2."))
                .arg(match_ + 1)
                .arg(recording_.matches.size());
    if (form1_.field().notice() != notice)
        form1_.field().setNotice(notice);
}

std::optional<Recording> readRecordingFile(const QString& path, QString& fault) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = file.errorString();
        return std::nullopt;
    }
    // The size is asked before anything is read: a file too large is never read in.
    if (const std::optional<RecordingFault> tooLarge =
            recordingSizeFault(static_cast<std::uint64_t>(file.size()))) {
        fault = QString::fromStdString(describe(*tooLarge));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const RecordingRead read =
        readRecording({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size())});
    if (!read.recording)
        fault = QString::fromStdString(describe(read.fault));
    return read.recording;
}
