/*
 * Resets the state to the start of a new game: counters, life and score first, then a shuffled
 * colour order, a cleared board and balls on random cells. The random draws repeat until they hit
 * a free place, so whatever they fill must be emptied beforehand.
 */
#include "engine/Game.h"

namespace {

constexpr int StartingLife = 10;

}  // namespace

void Game::newGame()
{
    readHallOfFame();
    state_.turn = 1;
    random_.seedFromClock();
    state_.holesOnBoard = 0;
    state_.holesMade = 0;
    state_.life = StartingLife;
    state_.score = 0;
    state_.lastGain = 0;
    drawColourOrder();
    state_.selection.ballSelected = false;
    state_.lifeWarningLit = false;
    state_.fatalStep.reset();
    state_.board.clear();
    placeBalls();
    // The peak starts at the opening life, so this has to follow the reset of life.
    state_.peakLife = quint8(state_.life);
    state_.gameTime = {};
    state_.moveCount = 0;
    drawGiftCountdown(state_.settings.giftRarity);
    state_.giftsTaken = 0;
    ++state_.gamesStarted;
}

// Colours 1..5 in turn, each at a random free position: a uniform permutation.
void Game::drawColourOrder()
{
    state_.colourOrder.fill(0);
    for (quint8 colour = 1; colour <= ColourCount; ++colour) {
        for (;;) {
            quint8& position = state_.colourOrder[random(ColourCount)];
            if (position == 0)
                position = colour;
            // A position taken by an earlier colour differs from this one, so another position is
            // drawn.
            if (position == colour)
                break;
        }
    }
}

void Game::placeBalls()
{
    random_.seedFromClock();
    for (quint8 colour = 1; colour <= ColourCount; ++colour) {
        int placed = 0;
        while (placed < BallsPerColour) {
            const Cell cell = randomCell();
            if (state_.board[cell] == EmptyCell) {
                state_.board[cell] = colour;
                ++placed;
            }
        }
    }
}

Cell Game::randomCell()
{
    // The column is drawn first.
    const int col = random(BoardSize) + 1;
    return {col, random(BoardSize) + 1};
}

void Game::drawGiftCountdown(int rarity)
{
    // A rarity of 3 gives random(30) + 6, a countdown of 6..35.
    state_.giftCountdown = random(rarity * 10) + rarity * 2;
}
