/*
 * Copies the game's figures between the running state and the record its file holds, field by
 * field, so a new field has to be added in both directions. resumeGame checks nothing itself: the
 * record must have passed isPlayable first. What belongs only to the moment, such as the selection
 * and the blink phase, is not kept but reset.
 */
#include "engine/GameInPlayState.h"

#include <algorithm>

namespace {

StoredClock stored(const PlayClock& clock)
{
    return {clock.hours, clock.minutes, clock.seconds};
}

PlayClock played(const StoredClock& clock)
{
    return {clock.hours, clock.minutes, clock.seconds};
}

// PlayClock::tick carries at 60, so 59 is the highest minute or second; hours have no limit here.
bool readsAsAClock(const StoredClock& clock)
{
    return clock.minutes < 60 && clock.seconds < 60;
}

// Codes 6 to 8 and those above 16 match none of these and are refused.
bool isCellCode(quint8 code)
{
    return code == EmptyCell || isBall(code) || code == Hole || isGift(code);
}

}  // namespace

GameInPlay gameInPlayOf(const GameState& state)
{
    GameInPlay game;
    // Both directions go through cellIndex, so column 3, row 4 is entry 23 each way.
    state.board.forEachCell([&](Cell cell) { game.cells[cellIndex(cell)] = state.board[cell]; });
    game.colourOrder = state.colourOrder;
    game.turn = state.turn;
    game.holesOnBoard = state.holesOnBoard;
    game.holesMade = state.holesMade;
    game.peakLife = state.peakLife;
    game.moveCount = state.moveCount;
    game.giftsTaken = state.giftsTaken;
    game.life = state.life;
    game.score = state.score;
    game.lastGain = state.lastGain;
    game.giftCountdown = state.giftCountdown;
    game.totalTime = stored(state.totalTime);
    game.gameTime = stored(state.gameTime);
    game.gameNumber = state.gameNumber;
    return game;
}

bool isPlayable(const GameInPlay& game)
{
    const auto& cells = game.cells;
    if (!std::all_of(cells.begin(), cells.end(), isCellCode))
        return false;
    for (quint8 colour = 1; colour <= ColourCount; ++colour)
        if (std::count(cells.begin(), cells.end(), colour) != BallsPerColour)
            return false;
    if (std::count(cells.begin(), cells.end(), quint8(Hole)) != game.holesOnBoard)
        return false;
    // Sorting a copy shows whether it is a permutation: 3, 1, 5, 2, 4 becomes 1 to 5, while a
    // repeated colour cannot.
    auto order = game.colourOrder;
    std::sort(order.begin(), order.end());
    if (order != std::array<quint8, ColourCount>{1, 2, 3, 4, 5} || game.turn < 1 || game.turn > ColourCount)
        return false;
    return game.life >= 0 && game.score >= 0 && game.lastGain >= 0 && readsAsAClock(game.totalTime)
           && readsAsAClock(game.gameTime);
}

void resumeGame(GameState& state, const GameInPlay& game)
{
    state.board.forEachCell([&](Cell cell) { state.board[cell] = game.cells[cellIndex(cell)]; });
    state.colourOrder = game.colourOrder;
    state.turn = game.turn;
    state.selection.ballSelected = false;
    state.holesOnBoard = game.holesOnBoard;
    state.holesMade = game.holesMade;
    state.peakLife = game.peakLife;
    state.moveCount = game.moveCount;
    state.giftsTaken = game.giftsTaken;
    state.life = game.life;
    state.score = game.score;
    state.lastGain = game.lastGain;
    state.giftCountdown = game.giftCountdown;
    state.fatalStep.reset();
    state.blinkPhase = false;
    state.gameNumber = game.gameNumber;
    state.totalTime = played(game.totalTime);
    state.gameTime = played(game.gameTime);
    // Comes last because the status line's figures are read from the values restored above.
    state.status = state.statusReading();
}
