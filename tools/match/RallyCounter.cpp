// A return disarms the returning side until the other side returns; a serve re-arms both and turns
// the ball round. So a point whose tick leaves the ball's direction unchanged had a return in it.
#include "RallyCounter.h"

void RallyCounter::afterTick() {
    const Seen now = read(state_);
    const bool turnedTwice = now.ballLeft == before_.ballLeft;
    if (now.rightPoints != before_.rightPoints) {
        if (turnedTwice)
            ++leftLostOnReturn_;
    } else if (now.leftPoints != before_.leftPoints) {
        if (turnedTwice)
            ++rightLostOnReturn_;
    } else {
        if (before_.leftHitArmed && !now.leftHitArmed)
            ++leftReturns_;
        if (before_.rightHitArmed && !now.rightHitArmed)
            ++rightReturns_;
    }
    before_ = now;
}
