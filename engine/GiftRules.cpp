/*
 * Puts gifts on the board and carries out what they do. Once the countdown has run out, a tick
 * places a random gift on a random free cell and starts a new countdown. A fixed gift is applied
 * directly, while the choice and the crate first settle on a fixed gift and then take the same
 * route. The effects change the board, life, hole counters and score in the shared state.
 */
#include "engine/Game.h"

namespace {

constexpr int HolesInTheBean = 10;
constexpr qint32 PointsInTheChest = 5000;

}  // namespace

int Game::countFreeCells() const
{
    return state_.board.count(EmptyCell);
}

// With no free cell the gift waits for the first tick after one is free again.
bool Game::giftCanArrive() const
{
    return state_.giftCountdown < 1 && countFreeCells() > 0;
}

void Game::tickGift()
{
    if (!giftCanArrive())
        return;

    Cell cell;
    quint8 gift;
    // Cell and gift are drawn afresh together until both are acceptable; the check above ensures
    // that there is a free cell to find.
    for (;;) {
        cell = randomCell();
        gift = nthGift(random(GiftKinds));
        if (state_.board[cell] != EmptyCell)
            continue;
        if ((gift == ChoiceGift && state_.settings.noChoiceGift) || (gift == CrateGift && state_.settings.noCrate))
            continue;
        break;
    }
    playSound(Sound::GiftArrival);
    state_.board[cell] = gift;
    drawGiftCountdown(state_.settings.giftRarityInRange());
}

void Game::raiseLife(int amount)
{
    playSound(Sound::GoodGift);
    state_.life += amount;
    if (state_.life > qint32(state_.peakLife))
        state_.peakLife = quint8(state_.life);
    // The raise can end the warning: a life of 4 plus 3 is no longer below the limit of 6.
    updateLifeColours();
}

// During a move the landing cell still holds its gift here, so it is not free and cannot become
// one of the new holes.
void Game::applyGift(quint8 code)
{
    switch (code) {
    case ClearHolesGift:
        playSound(Sound::GoodGift);
        state_.board.forEachCell([this](Cell cell) {
            if (state_.board[cell] == Hole)
                state_.board[cell] = EmptyCell;
        });
        state_.holesOnBoard = 0;
        break;
    case Life3Gift:
        raiseLife(3);
        break;
    case Life5Gift:
        raiseLife(5);
        break;
    case TenHolesGift: {
        playSound(Sound::BadGift);
        // With fewer free cells, every one that is left becomes a hole.
        const int wanted = std::min(HolesInTheBean, countFreeCells());
        int made = 0;
        while (made < wanted) {
            const Cell cell = randomCell();
            if (state_.board[cell] == EmptyCell) {
                state_.board[cell] = Hole;
                ++made;
            }
        }
        state_.holesOnBoard += made;
        state_.holesMade += made;
        break;
    }
    case PointsGift:
        playSound(Sound::GoodGift);
        state_.score += PointsInTheChest;
        break;
    }
    ++state_.giftsTaken;
    state_.lastGift = code;
}

void Game::takeChoiceGift()
{
    // An answer outside the range is pulled to the nearest end, so -1 counts as 0.
    applyGift(nthGift(qBound(0, host_.chooseGift(), FixedGifts - 1)));
}

void Game::openCrate()
{
    const quint8 prize = nthGift(random(FixedGifts));
    host_.showPrize(prize);
    applyGift(prize);
}
