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

    // Light above and left, dark below and right; the other way round when sunk. Each edge is
    // the rectangle a one-pixel line along it covers, square ends included, filled in the
    // same order: stroking the lines costs many times as much.
    const QColor light(255, 255, 255, 220), dark(0x70, 0x70, 0x80);
    for (int i = 0; i < look.bevel; ++i) {
        const QRectF edge = tile.adjusted(i - 0.5, i - 0.5, 0.5 - i, 0.5 - i);
        const qreal w = edge.width(), h = edge.height();
        const QColor& topLeft = sunk ? dark : light;
        const QColor& bottomRight = sunk ? light : dark;
        painter.fillRect(QRectF(edge.left(), edge.top(), w, 1), topLeft);
        painter.fillRect(QRectF(edge.left(), edge.top(), 1, h), topLeft);
        painter.fillRect(QRectF(edge.left(), edge.bottom() - 1, w, 1), bottomRight);
        painter.fillRect(QRectF(edge.right() - 1, edge.top(), 1, h), bottomRight);
    }
}
