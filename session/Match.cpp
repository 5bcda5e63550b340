#include "Match.h"

namespace {

constexpr std::uint8_t heldKey = 0x80;

std::size_t sideIndex(Side side) {
    return side == Side::Left ? 0 : 1;
}

} // namespace

Match::Match(const MatchConfig& config)
    : random_(config.seed, sim_.window), sim_(&library_, &random_) {
    sim_.window.resize(config.width, config.height);
    sim_.state.PaddleSpeed = config.paddleSpeed;
    sim_.state.BallSpeedMode = config.ballSpeedMode;
}

void Match::beginTick(const TickRecord& tick) {
    if (tick.field)
        sim_.window.resize(tick.field->width, tick.field->height);
    if (tick.seed)
        random_.setMatchSeed(*tick.seed);
    for (const SideInput* input : {&tick.inputs.left, &tick.inputs.right})
        applyCommand(*input);
}

void Match::finishTick(const TickInputs& inputs) {
    applyControlAndPointer(Side::Left, inputs.left);
    applyControlAndPointer(Side::Right, inputs.right);
    sim_.window.advance(controlTickMs);
}

void Match::applyCommand(const SideInput& input) {
    Game& game = sim_.game;
    switch (input.command) {
    case MatchCommand::None:
        return;
    case MatchCommand::New:
        game.New();
        break;
    case MatchCommand::Pause:
        game.Pause();
        break;
    case MatchCommand::End:
        game.End();
        break;
    case MatchCommand::Settings:
        // The rules keep a game's settings from its New to its End: a speed mode changed in play
        // meets intervals its own rules never set (the rising mode's steps of 4 ms from one the
        // random mode drew pass below 1, and the ball stops for good).
        if (!sim_.state.GameStopped) {
            ++refusedSettings_;
            return;
        }
        sim_.state.PaddleSpeed = input.paddleSpeed;
        sim_.state.BallSpeedMode = input.ballSpeedMode;
        break;
    }
    if (afterCommand_)
        afterCommand_(input.command);
}

void Match::applyControlAndPointer(Side side, const SideInput& input) {
    SideState s = sideState(sim_.state, side);
    s.AIEnabled = input.control == SideControl::Computer;
    if (s.AIEnabled)
        s.AILevel = input.computerLevel;
    s.Mouse = input.control == SideControl::Mouse;

    keys_.held[s.KeyUp] = input.upHeld ? heldKey : 0;
    keys_.held[s.KeyDown] = input.downHeld ? heldKey : 0;

    std::uint8_t& moves = pointerMoves_[sideIndex(side)];
    if (input.pointerMoves != moves) {
        moves = input.pointerMoves;
        sim_.game.pointerMoveFor(side, input.pointerRow);
    }
}

MatchSnapshot Match::snapshot() const {
    return {.game = sim_.state,
            .clock = sim_.window.clock(),
            .randomSeed = random_.seed(),
            .matchSeed = random_.matchSeed(),
            .pointerMoves = pointerMoves_,
            .refusedSettings = refusedSettings_};
}

void Match::restore(const MatchSnapshot& snapshot) {
    sim_.state = snapshot.game;
    sim_.window.restore(snapshot.clock);
    random_.setSeed(snapshot.randomSeed);
    random_.setMatchSeed(snapshot.matchSeed);
    pointerMoves_ = snapshot.pointerMoves;
    refusedSettings_ = snapshot.refusedSettings;
}
