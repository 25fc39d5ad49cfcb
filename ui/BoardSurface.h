#pragma once

#include <QObject>

class QRegion;
class QWidget;

// Paints the board in one go: each cell's face where the cell is, the floor (the board's
// window colour) in a hole and beyond the last cells. A repaint of the whole board is one
// painter, one blit a cell and its picture; the cells paint nothing themselves. The
// background picture, shown through the holes, and the keyboard's frame lie above, as the
// board's children.
class BoardSurface : public QObject {
public:
    // The cells are the board's BoardCell children; they tile a rectangle.
    explicit BoardSurface(QWidget* board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(const QRegion& region);

    QWidget* board_;
};
