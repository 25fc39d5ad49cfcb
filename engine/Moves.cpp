/*
 * Handles picking a ball, moving it, passing the turn and starting over. A click on a ball of the
 * colour to move selects it; the next click elsewhere tries a step or a jump from there, then
 * takes any gift on the target, places the ball, advances the turn and scores. Steps and passes
 * spend life and jumps add to it. When life runs out, the game is closed and a new one is set up
 * within the same call.
 */
#include "engine/Game.h"

#include <cstdlib>

namespace {

struct JumpPair {
    int dc, dr;
};

// Tested in this order; at most one can apply.
constexpr JumpPair JumpPairs[] = {
    {+2, +2}, {+2, -2}, {-2, -2}, {-2, +2}, {0, -2}, {0, +2}, {+2, 0}, {-2, 0},
};

// Targets whose gift may lift a life of exactly 0 back up.
bool giftMaySaveLife(quint8 gift)
{
    return gift == GiftLife3 || gift == GiftLife5 || gift == GiftChoice || gift == GiftCrate;
}

}  // namespace

// The cell buttons form one group: at most one pressed, all may be up.
void Game::releaseAllCells()
{
    for (auto& column : view.cells)
        for (CellView& cell : column)
            cell.pressed = false;
}

void Game::pressCell(int col, int row)
{
    releaseAllCells();
    view.cell(col, row).pressed = true;
}

void Game::BoardButtonClick(int col, int row)
{
    view.TrackBar1 = OrderPos;
    view.LifeMeter.setProgress(Life);
    UpdateLifeColors();
    showAvailableCells();

    if (Board[col][row] == currentColor()) {
        pressCell(col, row);
        Selected = true;
    } else {
        releaseAllCells();
        if (Selected)
            MoveTo(col, row);
        Selected = false;
    }
    // Stored only now, because MoveTo above still needs the previous click as its starting cell.
    SelCol = quint8(col);
    SelRow = quint8(row);
    showAvailableCells();
}

void Game::MoveTo(int col, int row)
{
    const quint8 target = Board[col][row];
    if (target != CellFree && !isGift(target))
        return;
    if (!TryMove(SelCol, SelRow, col, row))
        return;

    if (target >= GiftClearHoles && target <= GiftPoints)
        ApplyGift(target);
    else if (target == GiftChoice)
        ChooseGift();
    else if (target == GiftCrate)
        OpenCrate();

    // The ball is placed before OrderPos advances, while currentColor() is still the colour that
    // moved.
    Board[col][row] = currentColor();
    view.cell(col, row).picture = ballPicture(currentColor());

    OrderPos = OrderPos >= ColorCount ? 1 : OrderPos + 1;
    view.TrackBar1 = OrderPos;

    // Uses the life and holes left by the move and its gift: a plain jump from life 10 with 2
    // holes gives 11 * 3 = 33.
    const qint32 gain = Life * qint32(HolesOnBoard);
    Score += gain;
    ++MoveCount;
    view.pluslabel = QStringLiteral("+ %1").arg(gain);
    view.lblScore = FormatScore(QString::number(Score));
    Selected = false;
}

// Pays for the move and changes the start or middle cell, but leaves the target to MoveTo. The
// result is false for a move that does not fit the rules and also for a step that ended the game.
bool Game::TryMove(int fromCol, int fromRow, int toCol, int toRow)
{
    const quint8 gift = isGift(Board[toCol][toRow]) ? Board[toCol][toRow] : 0;
    const int dc = toCol - fromCol;
    const int dr = toRow - fromRow;
    bool moved = false;

    if (std::abs(dc) <= 1 && std::abs(dr) <= 1) {
        moved = true;
        if (gift == 0 && option(Option::hlepes))
            PlayFx(QStringLiteral("fx_step"));
        Board[fromCol][fromRow] = CellFree;
        view.cell(fromCol, fromRow).picture = NoPicture;
        --Life;
        --GiftCountdown;
        // From life 1, a step to a free cell reaches 0 and ends the game; a step onto GiftLife3
        // goes on at 0, and the gift then makes it 3.
        const bool lifeUsedUp = giftMaySaveLife(gift) ? Life < 0 : Life <= 0;
        if (lifeUsedUp) {
            Life = 0;
            endGameForLackOfLife(toCol, toRow);
            // The board now belongs to the new game, so MoveTo must neither place the ball nor
            // score.
            moved = false;
        }
    } else {
        for (const JumpPair& pair : JumpPairs) {
            if (dc != pair.dc || dr != pair.dr)
                continue;
            // Half the distance is one cell: from column 3 to 5 the middle is 4, and a distance of
            // 0 keeps the column.
            const int midCol = fromCol + dc / 2;
            const int midRow = fromRow + dr / 2;
            if (Board[midCol][midRow] == currentColor()) {
                moved = true;
                // The starting ball stays where it is. The one jumped over goes and MoveTo adds
                // one at the target, so the colour keeps its number of balls.
                Board[midCol][midRow] = CellFree;
                view.cell(midCol, midRow).visible = false;
            }
            break;
        }
        if (moved) {
            if (gift == 0 && option(Option::hugras))
                PlayFx(QStringLiteral("fx_jump"));
            ++Life;
            --GiftCountdown;
            view.LifeMeter.setProgress(Life);
            if (Life > qint32(PeakLife))
                PeakLife = quint8(Life);
            showPeakLifeHint();
            ++HolesOnBoard;
            ++HolesMade;
            showAvailableCells();
        }
    }

    showLife();
    return moved;
}

void Game::endGameForLackOfLife(int targetCol, int targetRow)
{
    // Must come before NewGame, which sets MoveCount back to 0.
    if (MoveCount != 0)
        ++GameNumber;
    view.LifeMeter.setProgress(0);
    // The ball is drawn in the view only, in time for EndOfGame; NewGame then clears the cell.
    view.cell(targetCol, targetRow).picture = ballPicture(currentColor());
    EndOfGame();
    NewGame();
}

void Game::BitBtn3Click()
{
    if (option(Option::hkihagy))
        PlayFx(QStringLiteral("fx_skip"));
    // A ball selected before the skip is no longer of the colour to move: drop it.
    releaseAllCells();
    Selected = false;

    OrderPos = OrderPos >= ColorCount ? 1 : OrderPos + 1;
    Life -= 3;
    --GiftCountdown;
    // A skip at life 3 ends the game, while at life 4 play goes on with 1.
    if (Life <= 0) {
        if (MoveCount != 0)
            ++GameNumber;
        view.LifeMeter.setProgress(0);
        Life = 0;
        EndOfGame();
        NewGame();
    }
    showLife();
    view.TrackBar1 = OrderPos;
}

void Game::ReStartGame()
{
    PlayFx(QStringLiteral("fx_click"));
    if (MoveCount != 0)
        ++GameNumber;
    EndOfGame();
    NewGame();
}
