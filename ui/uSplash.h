#pragma once

#include "ui_uSplash.h"

#include <QWidget>

// Stands on the screen while the windows are created.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    Ui::TForm5 ui;

    void showNow();
    void advance();
};
