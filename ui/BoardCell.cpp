#include "ui/BoardCell.h"

#include "ui/Tile.h"

#include <QAccessible>
#include <QHash>
#include <QPainter>

namespace {

// A face is the same for every cell with the same look and picture: drawn once, it is shared.
struct FaceKey {
    CellLook look;
    qint64 picture;  // the icon's cache key; 0 for none
    QSize size, iconSize;
    qreal devicePixelRatio;
    bool operator==(const FaceKey&) const = default;
};

size_t qHash(const FaceKey& key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.look), key.picture, key.size.width(), key.size.height(), key.devicePixelRatio);
}

}  // namespace

void drawCellFace(QPainter& p, const QSize& size, CellLook look, const QIcon& picture, const QSize& iconSize)
{
    const QRect rect(QPoint(), size);
    const QRectF tile = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool sunk = look == CellLook::Pressed || look == CellLook::Selected;

    // The half-transparent bevel blends with the tile's own colour, not with what lies beneath.
    p.fillRect(rect, sunk ? CellTile.sunkBottom : CellTile.raisedTop);
    drawTile(p, tile, CellTile, sunk, look == CellLook::Hovered);

    if (look == CellLook::Selected) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xf0, 0xb4, 0x10), 2));
        p.drawRoundedRect(tile.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }

    QRect target(QPoint((size.width() - iconSize.width()) / 2, (size.height() - iconSize.height()) / 2), iconSize);
    if (sunk)
        target.translate(1, 1);
    picture.paint(&p, target);
}

BoardCell::BoardCell(Cell cell, QWidget* parent) : QAbstractButton(parent), cell_(cell)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void BoardCell::setContent(const CellView& content)
{
    content_ = content;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

CellLook BoardCell::look() const
{
    if (isChecked())
        return CellLook::Selected;
    if (isDown())
        return CellLook::Pressed;
    return underMouse() && isEnabled() ? CellLook::Hovered : CellLook::Plain;
}

const QPixmap& BoardCell::face(qreal devicePixelRatio) const
{
    static QHash<FaceKey, QPixmap> faces;
    const QIcon picture = icon();
    const FaceKey key{look(), picture.isNull() ? 0 : picture.cacheKey(), size(), iconSize(), devicePixelRatio};
    QPixmap& face = faces[key];
    if (face.isNull()) {
        face = QPixmap(size() * devicePixelRatio);
        face.setDevicePixelRatio(devicePixelRatio);
        QPainter painter(&face);
        drawCellFace(painter, size(), key.look, picture, key.iconSize);
    }
    return face;
}

// The board paints the faces, all cells in one go (BoardSurface).
void BoardCell::paintEvent(QPaintEvent*) {}
