#pragma once

#include <QToolButton>

// A side-panel button with a picture and a caption. A latched one ("Hang", "Legjobbak") is
// drawn plainly sunk, so whether the sound is on is clear at a glance.
class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
