#pragma once

#include "engine/GameState.h"
#include "records/GameInPlayFile.h"

// The game in play as its file keeps it, and back.

GameInPlay gameInPlayOf(const GameState& state);

// Whether a kept game is one the rules could have left: cell codes the game knows, five balls
// of each colour, the holes counted, the colour order a permutation and the turn in it, no
// negative life or score, clocks that read as clocks. Anything else is no game to go on with.
bool isPlayable(const GameInPlay& game);

// Puts a playable game back into the state as it stood, the selection dropped and the status
// line's figures shown at once. The life meter's colours are the caller's.
void resumeGame(GameState& state, const GameInPlay& game);
