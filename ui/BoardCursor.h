#pragma once

#include "engine/Cell.h"

#include <QObject>
#include <QWidget>
#include <functional>

// The keyboard's place on the board: a frame over one cell, drawn above the cells, and the
// keys that move it (arrows one cell, stopping at the edges; Home and End to the row's ends,
// Page Up and Page Down to the column's ends). Space and Enter act on the cell under it.
// To assistive technology the cell under the frame is what has the focus while the board has it.
class BoardCursor : public QWidget {
    Q_OBJECT

public:
    // Watches the board's keys and focus; the frame shows while the board has the focus. It
    // covers its cell only, so a repaint elsewhere on the board leaves it out. cellWidget
    // gives the widget that stands for a cell.
    BoardCursor(QWidget* board, std::function<QWidget*(Cell)> cellWidget);

    Cell cell() const { return cell_; }
    void setCell(Cell cell);
    // Whether the keyboard's focus is on the cell: the board has it and the frame is there.
    bool hasFocusOn(Cell cell) const;

signals:
    void activated(Cell cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool handleKey(int key);
    QRect cellRect(Cell cell) const;
    void tellFocus();

    QWidget* board_;
    std::function<QWidget*(Cell)> cellWidget_;
    Cell cell_;
};
