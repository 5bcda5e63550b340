/*
 * Feeds the fields one by one instead of the struct's raw memory, so padding between them never
 * reaches the bytes. The list is kept by hand: a field added to GameState takes part in its
 * defaulted comparison at once, but in these bytes only after a line is added here. Moving a line
 * changes the bytes of an unchanged state, so both machines need the same order.
 */
#include "GameStateEncoding.h"

#include "CanonicalBytes.h"
#include "GameState.h"

void addGameState(CanonicalBytes& bytes, const GameState& state) {
    bytes.add(state.PaddleSpeed);
    bytes.add(state.BallSpeedMode);
    bytes.add(state.AI1Enabled);
    bytes.add(state.AI2Enabled);
    bytes.add(state.AI1Level);
    bytes.add(state.AI2Level);
    bytes.add(state.Mouse1);
    bytes.add(state.Mouse2);
    bytes.add(state.Key1Up);
    bytes.add(state.Key1Down);
    bytes.add(state.Key2Up);
    bytes.add(state.Key2Down);
    bytes.add(state.Paddle1Y);
    bytes.add(state.Paddle2Y);
    bytes.add(state.BallX);
    bytes.add(state.BallY);
    bytes.add(state.BallLeft);
    bytes.add(state.BallUp);
    bytes.add(state.BallStep);
    bytes.add(state.Score1);
    bytes.add(state.Score2);
    bytes.add(state.LeftHitArmed);
    bytes.add(state.RightHitArmed);
    bytes.add(state.GameStopped);
    bytes.add(state.AI1Idle);
    bytes.add(state.AI2Idle);
    bytes.add(state.AI1Sampled);
    bytes.add(state.AI2Sampled);
    bytes.add(state.AI1X1);
    bytes.add(state.AI1Y1);
    bytes.add(state.AI1X2);
    bytes.add(state.AI1Y2);
    bytes.add(state.AI2X1);
    bytes.add(state.AI2Y1);
    bytes.add(state.AI2X2);
    bytes.add(state.AI2Y2);
    bytes.add(state.AI1TargetY);
    bytes.add(state.AI2TargetY);
    bytes.add(state.AI1Steps);
    bytes.add(state.AI2Steps);
}
