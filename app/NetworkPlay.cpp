#include "NetworkPlay.h"

#include "GameState.h"
#include "GameTexts.h"
#include "JoinWindow.h"
#include "LocalGame.h"
#include "NetworkNotice.h"
#include "PlayField.h"
#include "TForm1.h"
#include "cdkeyboard.h"

#include <QRandomGenerator>

namespace {

// The round trip on the notice line is renewed twice a second.
constexpr int ticksPerNotice = 50;

} // namespace

NetworkPlay::NetworkPlay(Options options, TForm1& form1, LocalGame& local, GameState& state,
                         cdkeyboard& keyboard)
    : options_(std::move(options)), form1_(form1), localGame_(local), state_(state),
      keyboard_(keyboard), local_(options_.role == PeerRole::Host ? Side::Left : Side::Right) {
    NetworkMatch::Options matchOptions;
    matchOptions.role = options_.role;
    matchOptions.name = options_.name.toStdString();
    matchOptions.desyncLogPath = options_.desyncLogPath;
    matchOptions.recording = options_.recording;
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
    // Any local game ends first, before the window shows the match.
    localGame_.endNow();
    inMatch_ = true;
    confirmed_ = {.border = BorderStyle::Single};
    form1_.showMatch(*this, [] {});
    // The guest's window takes the host's field; the host's keeps its own.
    const VirtualClockWindow& field = newest().game().window;
    form1_.setOuterSize(field.outerWidth(), field.outerHeight());
}

void NetworkPlay::endMatch() {
    inMatch_ = false;
    localGame_.returnToWindow();
}

void NetworkPlay::onTicked() {
    const RollbackSession* session = match_->session();
    if (!inMatch_ || !session)
        return;
    // The window's size holds to the match's field for the whole match.
    confirmed_ = session->confirmed();
    confirmed_.border = BorderStyle::Single;
    // The keys are read, and the screen kept on, while the match runs unpaused.
    form1_.plays().set(confirmed_.playing());
    if (confirmed_.ticks > 0) {
        // Both settings dialogs show the values in force.
        state_.PaddleSpeed = confirmed_.paddleSpeed;
        state_.BallSpeedMode = confirmed_.ballSpeedMode;
    }
    form1_.matchTicked();
    if (++ticksSinceNotice_ >= ticksPerNotice) {
        ticksSinceNotice_ = 0;
        showNotice();
    }
}

QString NetworkPlay::otherPlayer() const {
    if (!match_->peerName().empty())
        return QString::fromStdString(match_->peerName());
    return gameText("GameTerms", playerNames[options_.role == PeerRole::Host ? 1 : 0]);
}

void NetworkPlay::showNotice() {
    form1_.field().setNotice(networkNotice(*match_, otherPlayer(), options_.host, options_.port));
}
