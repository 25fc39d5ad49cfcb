#pragma once

#include "ui_uAbout.h"

#include <QDialog>

// "Névjegy": who made the game, over a copy of the board's background.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    Ui::TForm3 ui;

    void setBackdrop(const QPixmap& background);

protected:
    void showEvent(QShowEvent* event) override;
};
