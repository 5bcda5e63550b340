#include "NetworkPlay.h"

#include "GameState.h"
#include "GameTexts.h"
#include "JoinWindow.h"
#include "NetworkNotice.h"
#include "PlayField.h"
#include "PlaysAnywhere.h"
#include "TForm1.h"
#include "cdkeyboard.h"

#include <QRandomGenerator>

namespace {

// The round trip on the notice line is renewed twice a second.
constexpr int ticksPerNotice = 50;

} // namespace

NetworkPlay::NetworkPlay(Options options, TForm1& form1, GameState& state, cdkeyboard& keyboard,
                         PlaysAnywhere& anyPlay)
    : options_(std::move(options)), form1_(form1), state_(state), keyboard_(keyboard),
      anyPlay_(anyPlay), local_(options_.role == PeerRole::Host ? Side::Left : Side::Right) {
    NetworkMatch::Options matchOptions;
    matchOptions.role = options_.role;
    matchOptions.name = options_.name.toStdString();
    matchOptions.desyncLogPath = options_.desyncLogPath;
    // The host offers its field and settings as they are when the guest comes, and a new seed.
    matchOptions.matchOnOffer = [this] {
        return MatchConfig{.seed = QRandomGenerator::global()->generate64(),
                           .width = form1_.outerWidth(),
                           .height = form1_.outerHeight(),
                           .paddleSpeed = state_.PaddleSpeed,
                           .ballSpeedMode = state_.BallSpeedMode};
    };
    match_ = std::make_unique<NetworkMatch>(std::move(matchOptions), [this] {
        // The keyboard record is read as the control tick reads it, for this side's keys only.
        InputClear(keyboard_);
        KeyboardPoll(keyboard_);
        return local_.sample(state_, keyboard_);
    });
    connect(match_.get(), &NetworkMatch::stateChanged, this, &NetworkPlay::onStateChanged);
    connect(match_.get(), &NetworkMatch::ticked, this, &NetworkPlay::onTicked);
}

NetworkPlay::~NetworkPlay() {
    if (inMatch_)
        endMatch();
}

void NetworkPlay::start() {
    if (options_.role == PeerRole::Host) {
        match_->host(options_.port);
        showNotice();
    } else if (!options_.host.isEmpty()) {
        join(options_.host, options_.port);
    } else {
        // The main window owns it.
        auto* window = new JoinWindow(
            GameFinder::localNetwork(), options_.port,
            [this](const QString& host, std::uint16_t port) { join(host, port); }, &form1_);
        window->open();
    }
}

void NetworkPlay::join(const QString& host, std::uint16_t port) {
    options_.host = host;
    options_.port = port;
    match_->join(host, port);
    showNotice();
}

void NetworkPlay::onStateChanged() {
    const bool playing = match_->state() == NetworkMatch::State::Playing;
    if (playing && !inMatch_)
        beginMatch();
    else if (!playing && inMatch_)
        endMatch();
    showNotice();
}

void NetworkPlay::beginMatch() {
    Game& game = form1_.game();
    // Any local game ends first, before its commands are taken away from it.
    game.End();
    game.setInputRedirect(this);
    inMatch_ = true;
    form1_.setShownFromElsewhere(true);
    // The guest's window takes the host's field; the host's keeps its own.
    const VirtualClockWindow& field = match_->session()->match().game().window;
    form1_.setOuterSize(field.outerWidth(), field.outerHeight());
    form1_.setBorderStyle(BorderStyle::Single);
}

void NetworkPlay::endMatch() {
    inMatch_ = false;
    // The window is the local game's again, stopped.
    state_.GameStopped = true;
    form1_.game().setInputRedirect(nullptr);
    anyPlay_.setNetworkPlaying(false);
    form1_.setShownFromElsewhere(false);
    form1_.setPauseChecked(false);
    form1_.setBorderStyle(BorderStyle::Sizeable);
}

void NetworkPlay::onTicked() {
    const RollbackSession* session = match_->session();
    if (!inMatch_ || !session)
        return;
    const GameState& now = session->match().state();
    state_.Paddle1Y = now.Paddle1Y;
    state_.Paddle2Y = now.Paddle2Y;
    state_.BallX = now.BallX;
    state_.BallY = now.BallY;
    const ConfirmedView& confirmed = session->confirmed();
    state_.Score1 = confirmed.score1;
    state_.Score2 = confirmed.score2;
    state_.GameStopped = confirmed.gameStopped;
    form1_.showScore(ScoreItem::N13, confirmed.score1);
    form1_.showScore(ScoreItem::N14, confirmed.score2);
    form1_.setPauseChecked(confirmed.pauseChecked);
    // The keys are read, and the screen kept on, while the match runs unpaused.
    anyPlay_.setNetworkPlaying(!confirmed.gameStopped && !confirmed.pauseChecked);
    if (confirmed.ticks > 0) {
        // Both settings dialogs show the values in force.
        state_.PaddleSpeed = confirmed.paddleSpeed;
        state_.BallSpeedMode = confirmed.ballSpeedMode;
    }
    if (++ticksSinceNotice_ >= ticksPerNotice) {
        ticksSinceNotice_ = 0;
        showNotice();
    }
}

void NetworkPlay::command(GameCommand command) {
    switch (command) {
    case GameCommand::New:
        local_.give(MatchCommand::New, state_);
        break;
    case GameCommand::Pause:
        local_.give(MatchCommand::Pause, state_);
        break;
    case GameCommand::End:
        // Ending is what the settings and key binding windows do on closing: the settings this
        // player has now go with it, and hold for both.
        local_.give(MatchCommand::End, state_);
        local_.give(MatchCommand::Settings, state_);
        break;
    }
}

void NetworkPlay::pointerMoved(std::int32_t y) {
    local_.pointerMoved(y);
}

QString NetworkPlay::otherPlayer() const {
    if (!match_->peerName().empty())
        return QString::fromStdString(match_->peerName());
    return gameText("GameTerms", playerNames[options_.role == PeerRole::Host ? 1 : 0]);
}

void NetworkPlay::showNotice() {
    form1_.field().setNotice(networkNotice(*match_, otherPlayer(), options_.host, options_.port));
}
