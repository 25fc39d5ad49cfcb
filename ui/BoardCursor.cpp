#include "ui/BoardCursor.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

BoardCursor::BoardCursor(QWidget* board, std::function<QWidget*(Cell)> cellWidget)
    : QWidget(board), board_(board), cellWidget_(std::move(cellWidget))
{
    setObjectName(QStringLiteral("boardCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(cellRect(cell_));
    setVisible(board->hasFocus());
    board->installEventFilter(this);
}

void BoardCursor::setCell(Cell cell)
{
    if (cell == cell_)
        return;
    cell_ = cell;
    setGeometry(cellRect(cell_));
    tellFocus();
}

bool BoardCursor::hasFocusOn(Cell cell) const
{
    return cell == cell_ && board_->hasFocus();
}

// One focus event for the cell, so a screen reader says what it holds and where it stands.
void BoardCursor::tellFocus()
{
    if (!board_->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(cellWidget_(cell_), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QRect BoardCursor::cellRect(Cell cell) const
{
    const int width = board_->width() / BoardSize;
    const int height = board_->height() / BoardSize;
    return {(cell.col - 1) * width, (cell.row - 1) * height, width, height};
}

bool BoardCursor::handleKey(int key)
{
    Cell next = cell_;
    switch (key) {
    case Qt::Key_Left:
        next.col = std::max(1, next.col - 1);
        break;
    case Qt::Key_Right:
        next.col = std::min(BoardSize, next.col + 1);
        break;
    case Qt::Key_Up:
        next.row = std::max(1, next.row - 1);
        break;
    case Qt::Key_Down:
        next.row = std::min(BoardSize, next.row + 1);
        break;
    case Qt::Key_Home:
        next.col = 1;
        break;
    case Qt::Key_End:
        next.col = BoardSize;
        break;
    case Qt::Key_PageUp:
        next.row = 1;
        break;
    case Qt::Key_PageDown:
        next.row = BoardSize;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit activated(cell_);
        return true;
    default:
        return false;
    }
    setCell(next);
    return true;
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != board_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier ? handleKey(key->key())
                                                                                            : false;
    }
    case QEvent::FocusIn:
        raise();
        show();
        // After the board's own focus event, which Qt sends once this one is handled.
        QTimer::singleShot(0, this, &BoardCursor::tellFocus);
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Resize:
        setGeometry(cellRect(cell_));
        break;
    default:
        break;
    }
    return false;
}

// Two dark lines with a bright one between: it stands out on a light cell, on a ball, and
// on the dark floor of a hole alike, and looks nothing like the selected ball's gold ring.
void BoardCursor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(0x10, 0x18, 0x40), 4));
    p.drawRect(frame);
    p.setPen(QPen(QColor(0x38, 0xd0, 0xff), 2));
    p.drawRect(frame);
}
