// --replay: the matches of a recording played again in the main window, one after another, each
// at its own pace on the game's pacer, the window at each match's field. The menu's Pause pauses
// and resumes the replay, End ends it; the notice line says which match plays, and where a
// replay and its recording part. No key is read.
#pragma once

#include "Pacer.h"
#include "Recording.h"
#include "ReplaySession.h"

#include <QString>

#include <memory>

class TForm1;

class ReplayPlay {
public:
    ReplayPlay(Recording recording, TForm1& form1);

    // Shows the first match and starts it.
    void start();

private:
    void play(std::size_t match);
    bool afterTicks();
    void followField();
    void showNotice();

    Recording recording_;
    TForm1& form1_;
    std::size_t match_ = 0;
    std::unique_ptr<ReplaySession> session_;
    Pacer pacer_;
};

// Reads the recording at `path`; nothing, with the reason in `fault`, when the file cannot be
// read or is refused.
std::optional<Recording> readRecordingFile(const QString& path, QString& fault);
