// The game state's canonical bytes: every field, in the order GameState declares them, so that a
// snapshot's hash says whether two machines hold the same game.
#pragma once

struct GameState;
class CanonicalBytes;

void addGameState(CanonicalBytes& bytes, const GameState& state);
