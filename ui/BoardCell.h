#pragma once

#include <QToolButton>

// One cell of the board: a raised tile that shows its picture and stays sunk, with a gold
// ring, while its ball is selected. Drawn by hand, so it looks the same in every style.
class BoardCell : public QToolButton {
    Q_OBJECT
public:
    explicit BoardCell(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
