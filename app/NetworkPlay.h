// A match over a network in the main window. While it waits for a guest, or connects, the local
// game goes on as ever; once both sides have greeted and the other's first datagram has come, the
// local game ends and the main window shows the match (its newest tick for the sprites; scores,
// the Pause mark and the settings in force from confirmed ticks, under a single border), the
// menu's commands, the windows that end a game and the pointer become the local side's inputs,
// and while the match runs unpaused the keys are read for it. When the match ends (the other
// player left or fell silent, a desync), the window shows the local game again, and a host waits
// for its next guest. The notice line says what goes on, and what happened.
#pragma once

#include "LocalInput.h"
#include "MatchSession.h"
#include "NetworkMatch.h"

#include <QObject>
#include <QString>

#include <memory>

class LocalGame;
class TForm1;
struct GameState;
struct cdkeyboard;

class NetworkPlay : public QObject, public MatchSession {
public:
    struct Options {
        PeerRole role = PeerRole::Host;
        // The host to join: an address or a name to look up.
        QString host;
        std::uint16_t port = 0;
        // Sent to the other side when given.
        QString name;
        // Where to write the match's inputs and hashes for a desync; empty: nowhere.
        QString desyncLogPath;
        // The run's recording (--record); null: none.
        RecordingFile* recording = nullptr;
    };

    NetworkPlay(Options options, TForm1& form1, LocalGame& local, GameState& state,
                cdkeyboard& keyboard);
    ~NetworkPlay() override;

    // Opens the port, or looks up the host and connects to it; with no host named, opens the join
    // window first.
    void start();

    const NetworkMatch* match() const { return match_.get(); }

    // MatchSession, while the match runs
    const Match& newest() const override { return match_->session()->match(); }
    const ConfirmedView& confirmed() const override { return confirmed_; }
    bool wantsTicks() const override { return inMatch_; }
    void give(MatchCommand command) override { local_.give(command, state_); }
    void pointerMoved(std::int32_t y) override { local_.pointerMoved(y); }

private:
    void join(const QString& host, std::uint16_t port);
    void onStateChanged();
    void onTicked();
    void beginMatch();
    void endMatch();
    void showNotice();
    // What the other player is called: the name sent, or their side's caption.
    QString otherPlayer() const;

    Options options_;
    TForm1& form1_;
    LocalGame& localGame_;
    GameState& state_;
    cdkeyboard& keyboard_;
    LocalInput local_;
    ConfirmedView confirmed_;
    std::unique_ptr<NetworkMatch> match_;
    bool inMatch_ = false;
    int ticksSinceNotice_ = 0;
};
