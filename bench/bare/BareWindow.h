#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>

class QLabel;
class QProgressBar;
class QToolButton;

// A main window of the game's shape and nothing more: menu bar, 10x10 checkable
// tool buttons with pictures, a few labels, a progress bar and three timers.
class BareWindow : public QMainWindow {
    Q_OBJECT

public:
    BareWindow();

    void startTimers();
    QToolButton* cell(int index) const { return cells_[index]; }
    static constexpr int CellCount = 100;

private:
    void cellClicked();
    void tick();
    void blink();
    void reshuffle();

    std::array<QToolButton*, CellCount> cells_{};
    std::array<QIcon, 5> balls_;
    QLabel* status_;
    QLabel* score_;
    QLabel* clicks_;
    QProgressBar* life_;
    QTimer clock_, blinker_, shuffler_;
    int seconds_ = 0;
    int clickCount_ = 0;
    int shuffles_ = 0;
};
