#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A raised face with a bevel, or a sunken one with the bevel the other way round. Drawn by
// hand so the board's cells and the side buttons look the same in every style.
struct TileLook {
    QColor raisedTop, raisedBottom;
    QColor sunkTop, sunkBottom;
    int bevel;  // pixels
};

// The board's cells: a selected ball sinks a little.
inline const TileLook CellTile{{0xee, 0xee, 0xf2}, {0xd6, 0xd6, 0xde}, {0xc4, 0xc6, 0xd6}, {0xd8, 0xda, 0xe8}, 1};
// The latching side buttons: pressed, they are plainly down, even at a glance.
inline const TileLook ButtonTile{{0xf4, 0xf4, 0xf8}, {0xd4, 0xd6, 0xe0}, {0x98, 0x9e, 0xb8}, {0xb4, 0xb9, 0xcc}, 2};

void drawTile(QPainter& painter, const QRectF& tile, const TileLook& look, bool sunk, bool hovered);
