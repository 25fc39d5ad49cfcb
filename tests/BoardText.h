#pragma once

#include "engine/GameState.h"

#include <QStringList>

// Lays a board written as ten rows, top to bottom: '.' free, '#' hole, '1'..'5' a ball,
// 'a'..'g' the gifts 10..16. Keeps the hole count in line and drops the selection.
inline void layBoardText(GameState& state, const QStringList& rows)
{
    state.holesOnBoard = 0;
    state.board.forEachCell([&](Cell cell) {
        const QChar c = rows[cell.row - 1][cell.col - 1];
        quint8 code = EmptyCell;
        if (c == u'#') {
            code = Hole;
            ++state.holesOnBoard;
        } else if (c >= u'1' && c <= u'5') {
            code = quint8(c.unicode() - u'0');
        } else if (c >= u'a' && c <= u'g') {
            code = nthGift(c.unicode() - u'a');
        }
        state.board[cell] = code;
    });
    state.selection.ballSelected = false;
}

inline void setColourOrder(GameState& state, std::array<quint8, ColourCount> order, quint8 turn = 1)
{
    state.colourOrder = order;
    state.turn = turn;
}

// Ten rows of free cells, for small boards written inline.
inline QStringList emptyRows()
{
    return QStringList(BoardSize, QString(BoardSize, u'.'));
}

// Five balls of each colour, as the rules keep them, so the game on it can be kept and resumed.
// Colour 1 can jump from (1,2) over (1,3), colour 2 step from (4,4), colour 4 from (10,5); a
// barrel waits at (3,9).
inline QStringList fullBoardRows()
{
    return {"11.22.33.4", "1..2..3..4", "1..2..3..4", "...2..3..4", "1........4",
            "..........", "5.5.5.5.5.", "..........", "..a.......", ".........."};
}
