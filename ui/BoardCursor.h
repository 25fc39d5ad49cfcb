#pragma once

#include "engine/Cell.h"

#include <QObject>
#include <QWidget>

// The keyboard's place on the board: a frame over one cell, drawn above it, and the
// keys that move it (arrows one cell, stopping at the edges; Home and End to the row's ends,
// Page Up and Page Down to the column's ends). Space and Enter act on the cell under it.
class BoardCursor : public QWidget {
    Q_OBJECT

public:
    // Watches the board's keys and focus; the frame shows while the board has the focus. It
    // covers its cell only, so a repaint elsewhere on the board leaves it out.
    explicit BoardCursor(QWidget* board);

    Cell cell() const { return cell_; }
    void setCell(Cell cell);

signals:
    void moved(Cell cell);
    void activated(Cell cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool handleKey(int key);
    QRect cellRect(Cell cell) const;

    QWidget* board_;
    Cell cell_;
};
