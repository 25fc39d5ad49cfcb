#pragma once

#include "engine/Game.h"

#include <QStringList>

// Lays a board written as ten rows, top to bottom: '.' free, '#' hole, '1'..'5' a ball,
// 'a'..'g' the gifts 10..16. Keeps the hole count and the cell pictures consistent.
inline void layBoardText(Game& game, const QStringList& rows)
{
    game.HolesOnBoard = 0;
    for (int row = 1; row <= BoardSize; ++row)
        for (int col = 1; col <= BoardSize; ++col) {
            const QChar c = rows[row - 1][col - 1];
            CellView& cell = game.view.cell(col, row);
            cell = CellView{};
            quint8 code = CellFree;
            if (c == u'#') {
                cell.visible = false;
                ++game.HolesOnBoard;
            } else if (c >= u'1' && c <= u'5') {
                code = quint8(c.unicode() - u'0');
                cell.picture = ballPicture(code);
            } else if (c >= u'a' && c <= u'g') {
                code = quint8(GiftClearHoles + (c.unicode() - u'a'));
                cell.picture = giftPicture(code);
            }
            game.Board[col][row] = code;
        }
    game.Selected = false;
}

inline void setColorOrder(Game& game, std::array<quint8, 5> order, quint8 pos = 1)
{
    for (int p = 1; p <= 5; ++p)
        game.ColorOrder[p] = order[p - 1];
    game.OrderPos = pos;
}
