/*
 * Replaces a table's two headers with ones that paint their sections as flat cells, and paints the
 * corner button through an event filter. All of them draw with paintFixedCell(), which takes its
 * colours from the table's palette and style, so they match. Qt's parent ownership deletes the new
 * objects.
 */
#include "ui/FixedCellHeaders.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace {

void paintFixedCell(QPainter& painter, const QRect& rect, const QString& text, const QTableView* table)
{
    QStyleOptionViewItem option;
    option.initFrom(table);
    const QColor grid = QColor::fromRgba(
        QRgb(table->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, table)));
    painter.fillRect(rect, table->palette().button());
    painter.setPen(grid);
    // Only the right and lower edges are drawn, so neighbouring cells share one line instead of
    // showing two.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(table->palette().color(QPalette::Text));
    // The text is centred in what the two lines leave free, one pixel less each way.
    painter.drawText(rect.adjusted(0, 0, -1, -1), Qt::AlignCenter, text);
}

class FixedCellHeader : public QHeaderView {
public:
    FixedCellHeader(Qt::Orientation orientation, QTableView* table) : QHeaderView(orientation, table), table_(table)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setHighlightSections(false);
        setSectionsClickable(false);
    }

protected:
    // Beyond the last section the table's white shows, as it did beyond the last fixed cell.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), table_->palette().base());
        for (int section = 0; section < count(); ++section) {
            // The position already allows for scrolling: with the header scrolled by 40, a section
            // that starts at 100 is painted at 60.
            const int at = sectionViewportPosition(section);
            const QRect rect = orientation() == Qt::Horizontal ? QRect(at, 0, sectionSize(section), height())
                                                               : QRect(0, at, width(), sectionSize(section));
            paintFixedCell(painter, rect, model()->headerData(section, orientation()).toString(), table_);
        }
    }

private:
    QTableView* table_;
};

// The empty corner above the places, which Qt draws as a header button of its own style.
class FixedCellCorner : public QObject {
public:
    FixedCellCorner(QWidget* corner, QTableView* table) : QObject(corner), table_(table)
    {
        corner->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        paintFixedCell(painter, corner->rect(), QString(), table_);
        // True keeps the paint event from the button, which would draw its own look over the cell;
        // other events pass through.
        return true;
    }

private:
    QTableView* table_;
};

}  // namespace

void setFixedCellHeaders(QTableView* table)
{
    table->setHorizontalHeader(new FixedCellHeader(Qt::Horizontal, table));
    table->setVerticalHeader(new FixedCellHeader(Qt::Vertical, table));
    // The corner is a button private to Qt, so it is looked for by type, among direct children
    // only. The filter belongs to it and goes with it.
    if (auto* corner = table->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        new FixedCellCorner(corner, table);
}
