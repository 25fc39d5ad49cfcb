#pragma once

#include <QProgressBar>

// The splash window's progress bar, in the look of Qt's Fusion bar but painted with plain
// rectangles: it repaints at every step of the start-up, before the event loop runs, and
// the style's rounded, antialiased shapes cost more than the window it counts.
class SplashBar : public QProgressBar {
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
