#include "ui/BoardCell.h"

#include <QPainter>

BoardCell::BoardCell(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void BoardCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool sunk = isChecked() || isDown();

    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    if (sunk) {
        face.setColorAt(0, QColor(0xc4, 0xc6, 0xd6));
        face.setColorAt(1, QColor(0xd8, 0xda, 0xe8));
    } else {
        const int lift = underMouse() && isEnabled() ? 8 : 0;
        face.setColorAt(0, QColor(0xee + lift / 2, 0xee + lift / 2, 0xf2 + lift / 4));
        face.setColorAt(1, QColor(0xd6 + lift, 0xd6 + lift, 0xde + lift));
    }
    p.fillRect(tile, face);

    // A bevel: light above and left, dark below and right; the other way round when sunk.
    const QColor light(255, 255, 255, 220), dark(0x70, 0x70, 0x80);
    p.setPen(sunk ? dark : light);
    p.drawLine(tile.topLeft(), tile.topRight());
    p.drawLine(tile.topLeft(), tile.bottomLeft());
    p.setPen(sunk ? light : dark);
    p.drawLine(tile.bottomLeft(), tile.bottomRight());
    p.drawLine(tile.topRight(), tile.bottomRight());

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
