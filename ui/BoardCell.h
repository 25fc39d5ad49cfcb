#pragma once

#include "engine/GameView.h"

#include <QAbstractButton>

enum class CellLook { Plain, Hovered, Pressed, Selected };

// A cell's face: a raised tile with its picture; sunk while pressed; sunk with a gold ring
// while its ball is selected. Drawn by hand, so it looks the same in every style: the tile
// first, then the picture in the middle of the cell, pushed down and right a pixel when sunk.
void drawCellTile(QPainter& painter, const QSize& size, CellLook look);
void drawCellPicture(QPainter& painter, const QRect& cell, CellLook look, const QIcon& picture, const QSize& iconSize);

// One cell of the board: a button whose face the board paints (BoardSurface).
class BoardCell : public QAbstractButton {
    Q_OBJECT
public:
    BoardCell(Cell cell, QWidget* parent = nullptr);

    Cell cell() const { return cell_; }
    // What the cell holds, for assistive technology; the name is made only when asked for.
    const CellView& content() const { return content_; }
    void setContent(const CellView& content);
    CellLook look() const;
    // Paints its face at its place on the board: the tile of its look, drawn once for each
    // device pixel ratio and shared by every cell that shows it, then its picture over it.
    void paintFace(QPainter& painter, qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Cell cell_;
    CellView content_;
};
