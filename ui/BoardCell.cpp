#include "ui/BoardCell.h"

#include "ui/Tile.h"

#include <QPainter>

BoardCell::BoardCell(Cell cell, QWidget* parent) : QAbstractButton(parent), cell_(cell)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // The cell paints every pixel, so nothing beneath it is drawn first: the board's
    // background picture is read only where a hole lets it show.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// No name-change event: a cell is a transient object to assistive technology, whose name is
// never kept, and a new game would change most of them at once, a flood in which a screen
// reader drops what it was to say.
void BoardCell::setContent(const CellView& content)
{
    content_ = content;
}

void BoardCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool sunk = isChecked() || isDown();

    // The half-transparent bevel blends with the tile's own colour, not with what lies beneath.
    p.fillRect(rect(), sunk ? CellTile.sunkBottom : CellTile.raisedTop);
    drawTile(p, tile, CellTile, sunk, underMouse() && isEnabled());

    if (isChecked()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xf0, 0xb4, 0x10), 2));
        p.drawRoundedRect(tile.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }

    const QSize size = iconSize();
    QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    if (sunk)
        target.translate(1, 1);
    icon().paint(&p, target);
}
