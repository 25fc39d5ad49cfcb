#include "engine/Game.h"

#include <cstdlib>

namespace {

struct Jump {
    int dc, dr;
};

// Tested in this order; at most one can apply.
constexpr Jump Jumps[] = {
    {+2, +2}, {+2, -2}, {-2, -2}, {-2, +2}, {0, -2}, {0, +2}, {+2, 0}, {-2, 0},
};

constexpr int SkipCost = 3;

// Targets whose gift may lift a life of exactly 0 back up.
bool giftMaySaveLife(quint8 gift)
{
    return gift == Life3Gift || gift == Life5Gift || gift == ChoiceGift || gift == CrateGift;
}

}  // namespace

void Game::clickCell(Cell cell)
{
    if (state_.board[cell] == Hole)
        return;
    updateLifeColours();
    Selection& selection = state_.selection;
    if (state_.board[cell] == state_.currentColour()) {
        selection = {cell, true};
        return;
    }
    // The selection goes whatever the click does; a selected ball tries to move here first.
    const bool moving = selection.ballSelected;
    selection.ballSelected = false;
    if (moving)
        moveSelectedTo(selection.cell, cell);
    selection.cell = cell;
}

void Game::advanceTurn()
{
    state_.turn = state_.turn >= ColourCount ? 1 : state_.turn + 1;
}

void Game::moveSelectedTo(Cell from, Cell to)
{
    const quint8 target = state_.board[to];
    if (target != EmptyCell && !isGift(target))
        return;
    if (!tryMove(from, to, target))
        return;

    if (target == ChoiceGift)
        takeChoiceGift();
    else if (target == CrateGift)
        openCrate();
    else if (isGift(target))
        applyGift(target);

    state_.board[to] = state_.currentColour();
    advanceTurn();
    const qint32 gain = state_.life * qint32(state_.holesOnBoard);
    state_.score += gain;
    ++state_.moveCount;
    state_.lastGain = gain;
}

bool Game::tryMove(Cell from, Cell to, quint8 target)
{
    const quint8 gift = isGift(target) ? target : 0;
    const int dc = to.col - from.col;
    const int dr = to.row - from.row;
    bool moved = false;

    if (std::abs(dc) <= 1 && std::abs(dr) <= 1) {
        moved = true;
        if (gift == 0)
            playSound(Sound::Step);
        state_.board[from] = EmptyCell;
        --state_.life;
        --state_.giftCountdown;
        const bool lifeUsedUp = giftMaySaveLife(gift) ? state_.life < 0 : state_.life <= 0;
        if (lifeUsedUp) {
            state_.life = 0;
            endGameForLackOfLife(to);
            moved = false;
        }
    } else {
        for (const Jump& jump : Jumps) {
            if (dc != jump.dc || dr != jump.dr)
                continue;
            const Cell middle{from.col + dc / 2, from.row + dr / 2};
            if (state_.board[middle] == state_.currentColour()) {
                moved = true;
                state_.board[middle] = Hole;
            }
            break;
        }
        if (moved) {
            if (gift == 0)
                playSound(Sound::Jump);
            ++state_.life;
            --state_.giftCountdown;
            if (state_.life > qint32(state_.peakLife))
                state_.peakLife = quint8(state_.life);
            ++state_.holesOnBoard;
            ++state_.holesMade;
        }
    }

    updateLifeColours();
    return moved;
}

void Game::endGameForLackOfLife(Cell target)
{
    state_.fatalStep = FatalStep{target, state_.currentColour(), state_.board[target]};
    finishGame();
}

// A game counts once it has had a move.
void Game::finishGame()
{
    if (state_.moveCount != 0)
        ++state_.gameNumber;
    endGame();
    dropGameInPlay();
    newGame();
}

void Game::skipColour()
{
    playSound(Sound::Skip);
    // A ball selected before the skip is no longer of the colour to move: drop it.
    state_.selection.ballSelected = false;
    state_.life -= SkipCost;
    --state_.giftCountdown;
    if (state_.life <= 0) {
        // The new game starts at the first position, so the turn need not move on.
        state_.life = 0;
        finishGame();
    } else {
        advanceTurn();
    }
    updateLifeColours();
}

void Game::restart()
{
    playSound(Sound::Click);
    finishGame();
}
