#include "ui/BoardCell.h"

#include "ui/Tile.h"

#include <QHash>
#include <QPainter>

namespace {

// A tile is the same for every cell with the same look: drawn once, it is shared.
struct TileKey {
    CellLook look;
    QSize size;
    qreal devicePixelRatio;
    bool operator==(const TileKey&) const = default;
};

size_t qHash(const TileKey& key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.look), key.size.width(), key.size.height(), key.devicePixelRatio);
}

bool sunk(CellLook look)
{
    return look == CellLook::Pressed || look == CellLook::Selected;
}

}  // namespace

void drawCellTile(QPainter& p, const QSize& size, CellLook look)
{
    const QRect rect(QPoint(), size);
    const QRectF tile = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);

    // The half-transparent bevel blends with the tile's own colour, not with what lies beneath.
    p.fillRect(rect, sunk(look) ? CellTile.sunkBottom : CellTile.raisedTop);
    drawTile(p, tile, CellTile, sunk(look), look == CellLook::Hovered);

    if (look == CellLook::Selected) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xf0, 0xb4, 0x10), 2));
        p.drawRoundedRect(tile.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
        p.restore();
    }
}

void drawCellPicture(QPainter& p, const QRect& cell, CellLook look, const QIcon& picture, const QSize& iconSize)
{
    QRect target(cell.topLeft()
                     + QPoint((cell.width() - iconSize.width()) / 2, (cell.height() - iconSize.height()) / 2),
                 iconSize);
    if (sunk(look))
        target.translate(1, 1);
    picture.paint(&p, target);
}

BoardCell::BoardCell(Cell cell, QWidget* parent) : QAbstractButton(parent), cell_(cell)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

// No name-change event: a cell is a transient object to assistive technology, whose name is
// never kept, and a new game would change most of them at once, a flood in which a screen
// reader drops what it was to say.
void BoardCell::setContent(const CellView& content)
{
    content_ = content;
}

CellLook BoardCell::look() const
{
    if (isChecked())
        return CellLook::Selected;
    if (isDown())
        return CellLook::Pressed;
    return underMouse() && isEnabled() ? CellLook::Hovered : CellLook::Plain;
}

void BoardCell::paintFace(QPainter& painter, qreal devicePixelRatio) const
{
    static QHash<TileKey, QPixmap> tiles;
    const TileKey key{look(), size(), devicePixelRatio};
    QPixmap& tile = tiles[key];
    if (tile.isNull()) {
        tile = QPixmap(size() * devicePixelRatio);
        tile.setDevicePixelRatio(devicePixelRatio);
        QPainter tilePainter(&tile);
        drawCellTile(tilePainter, size(), key.look);
    }
    painter.drawPixmap(pos(), tile);
    if (!icon().isNull())
        drawCellPicture(painter, geometry(), key.look, icon(), iconSize());
}

// The board paints the faces, all cells in one go (BoardSurface).
void BoardCell::paintEvent(QPaintEvent*) {}
