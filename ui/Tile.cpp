#include "ui/Tile.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

QColor brighter(const QColor& c, int by)
{
    return QColor(std::min(255, c.red() + by), std::min(255, c.green() + by), std::min(255, c.blue() + by));
}

}  // namespace

void drawTile(QPainter& painter, const QRectF& tile, const TileLook& look, bool sunk, bool hovered)
{
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    if (sunk) {
        face.setColorAt(0, look.sunkTop);
        face.setColorAt(1, look.sunkBottom);
    } else {
        // Under the mouse the face lifts a little, its lower part more.
        const int lift = hovered ? 8 : 0;
        face.setColorAt(0, brighter(look.raisedTop, lift / 2));
        face.setColorAt(1, brighter(look.raisedBottom, lift));
    }
    painter.fillRect(tile, face);

    // Light above and left, dark below and right; the other way round when sunk.
    const QColor light(255, 255, 255, 220), dark(0x70, 0x70, 0x80);
    for (int i = 0; i < look.bevel; ++i) {
        const QRectF edge = tile.adjusted(i, i, -i, -i);
        painter.setPen(sunk ? dark : light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(sunk ? light : dark);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}
