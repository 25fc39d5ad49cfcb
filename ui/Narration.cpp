/*
 * Turns a command's outcome into sentences by comparing two snapshots of the game, without being
 * told what the command did. For a cell, a changed game count outweighs a changed move count,
 * which outweighs the selection. Answers are joined from short translated pieces, with empty ones
 * left out; those for moves, skips and new games end with the colour to move. Nothing is stored
 * between calls, so the caller must keep a copy of the state from before the command.
 */
#include "ui/Narration.h"

#include "engine/GameView.h"
#include "ui/Accessibility.h"

#include <algorithm>
#include <cstdlib>

namespace {

QString sentences(const QStringList& parts)
{
    QStringList said;
    for (const QString& part : parts)
        if (!part.isEmpty())
            said << part;
    return said.join(QLatin1Char(' '));
}

QString colourOf(quint8 colour)
{
    return colourName(ballPicture(colour));
}

bool newGameBegan(const GameState& before, const GameState& after)
{
    return after.gamesStarted != before.gamesStarted;
}

}  // namespace

QString Narration::cellAction(const GameState& before, const GameState& after)
{
    // Tested first: after a restart the two states belong to different games, and their
    // differences in life, score or holes would tell nothing about the move.
    if (newGameBegan(before, after))
        return sentences({tr("Out of life."), newGame(after)});
    if (after.moveCount != before.moveCount)
        return move(before, after);
    const Selection& was = before.selection;
    const Selection& now = after.selection;
    // Going from one ball straight to another counts as a new selection too; the same ball still
    // selected falls through to the plain turn notice.
    if (now.ballSelected && (!was.ballSelected || now.cell != was.cell))
        return tr("Selected: %1.").arg(cellContentName(gameView(after).cell(now.cell)));
    if (was.ballSelected && !now.ballSelected)
        return sentences({tr("No move; the selection is dropped."), toMove(after)});
    return toMove(after);
}

QString Narration::skip(const GameState& before, const GameState& after)
{
    if (newGameBegan(before, after))
        return sentences({tr("Out of life."), newGame(after)});
    return sentences({tr("Skipped."), life(after), toMove(after)});
}

QString Narration::restart(const GameState&, const GameState& after)
{
    return newGame(after);
}

QString Narration::giftArrival(const GameState& before, const GameState& after)
{
    QString told;
    after.board.forEachCell([&](Cell cell) {
        // Gifts that already lay on the board stay untold; had several come at once, the last one
        // visited would be told.
        if (isGift(after.board[cell]) && before.board[cell] != after.board[cell])
            told = tr("A gift has arrived: %1.").arg(cellAccessibleName(cell, gameView(after).cell(cell)));
    });
    return told;
}

// The selected ball went from the cell selected before to the one selected after.
QString Narration::move(const GameState& before, const GameState& after)
{
    const Cell from = before.selection.cell;
    const Cell to = after.selection.cell;
    // The larger offset decides: from column 3, row 3 to column 5, row 4 it is max(2, 1) = 2, a
    // jump. Other distances are told as a step.
    const bool jump = std::max(std::abs(to.col - from.col), std::abs(to.row - from.row)) == 2;
    const QString moved = jump ? tr("Jump: +%1 points.").arg(after.lastGain)
                               : tr("Step: +%1 points.").arg(after.lastGain);
    const QString gift = after.giftsTaken != before.giftsTaken ? giftEffect(before, after, jump) : QString();
    return sentences({moved, gift, life(after), toMove(after)});
}

// The effect in figures, apart from what the move itself did: a step costs a life percent,
// a jump gains one and makes a hole.
QString Narration::giftEffect(const GameState& before, const GameState& after, bool jump)
{
    const QString name = cellContentName(CellView{giftPicture(after.lastGift)});
    switch (after.lastGift) {
    case ClearHolesGift:
        return tr("Gift: %1; every hole is gone.").arg(name);
    case Life3Gift:
    case Life5Gift:
        // From life 50, a step onto a gift of three ends at 52, told as 52 - 50 + 1 = 3; a jump
        // ends at 54, told as 54 - 50 - 1 = 3.
        return tr("Gift: %1; %2 more life.").arg(name).arg(after.life - before.life - (jump ? 1 : -1));
    case TenHolesGift:
        // The jump's own hole is taken off: 11 more holes made after a jump are told as 10.
        return tr("Gift: %1; %n new holes.", nullptr, after.holesMade - before.holesMade - (jump ? 1 : 0)).arg(name);
    case PointsGift:
        return tr("Gift: %1; %2 more points.").arg(name).arg(after.score - before.score - after.lastGain);
    }
    return {};
}

QString Narration::newGame(const GameState& after)
{
    QStringList order;
    for (quint8 colour : after.colourOrder)
        order << colourOf(colour);
    return sentences({tr("New game. Colour order: %1.").arg(order.join(QStringLiteral(", "))), toMove(after)});
}

QString Narration::life(const GameState& state)
{
    return tr("Life %1%.").arg(state.lifeShown());
}

QString Narration::toMove(const GameState& state)
{
    return tr("%1 to move.").arg(colourOf(state.currentColour()));
}
