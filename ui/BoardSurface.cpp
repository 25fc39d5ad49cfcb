#include "ui/BoardSurface.h"

#include "ui/BoardCell.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

BoardSurface::BoardSurface(QWidget* board) : QObject(board), board_(board)
{
    // It paints every pixel: nothing beneath the board is drawn first.
    board->setAttribute(Qt::WA_OpaquePaintEvent);
    board->installEventFilter(this);
}

bool BoardSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != board_ || event->type() != QEvent::Paint)
        return false;
    paint(static_cast<QPaintEvent*>(event)->region());
    return true;
}

void BoardSurface::paint(const QRegion& region)
{
    QPainter painter(board_);
    // The device painted on: the window's, or another one's when the board is rendered there.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QBrush floor = board_->palette().window();
    QRect cells;
    for (QObject* child : board_->children()) {
        const auto* cell = qobject_cast<BoardCell*>(child);
        if (!cell)
            continue;
        const QRect place = cell->geometry();
        cells |= place;
        if (!region.intersects(place))
            continue;
        if (cell->isHidden())
            painter.fillRect(place, floor);
        else
            cell->paintFace(painter, ratio);
    }
    for (const QRect& beyond : QRegion(board_->rect()) - cells)
        painter.fillRect(beyond, floor);
}
