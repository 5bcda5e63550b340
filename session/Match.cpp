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

void Match::runTick(const TickInputs& inputs) {
    for (const SideInput* input : {&inputs.left, &inputs.right})
        applyCommand(*input);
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
    return {sim_.state, sim_.window.clock(), random_.seed(), pointerMoves_};
}

void Match::restore(const MatchSnapshot& snapshot) {
    sim_.state = snapshot.game;
    sim_.window.restore(snapshot.clock);
    random_.setSeed(snapshot.randomSeed);
    pointerMoves_ = snapshot.pointerMoves;
}
