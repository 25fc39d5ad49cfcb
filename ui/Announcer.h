#pragma once

#include <QWidget>

// Tells assistive technology what just happened without moving the focus: a screen reader
// speaks each message as a notification as it comes. Nothing of it shows on the screen.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // The message is the accessible name; showing it anew is what a screen reader presents.
    void announce(const QString& message);
};
