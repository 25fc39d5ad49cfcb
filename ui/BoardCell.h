#pragma once

#include "engine/GameView.h"

#include <QAbstractButton>

// One cell of the board: a raised tile that shows its picture and stays sunk, with a gold
// ring, while its ball is selected. Drawn by hand, so it looks the same in every style.
class BoardCell : public QAbstractButton {
    Q_OBJECT
public:
    BoardCell(Cell cell, QWidget* parent = nullptr);

    Cell cell() const { return cell_; }
    // What the cell holds, for assistive technology; the name is made only when asked for.
    const CellView& content() const { return content_; }
    void setContent(const CellView& content);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Cell cell_;
    CellView content_;
};
