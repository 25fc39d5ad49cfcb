#pragma once

#include "ui_uHall.h"

#include <QDialog>

// The hall of fame: ten best results, shown and hidden by the main window's "Legjobbak" button.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    Ui::TForm2 ui;

    void FillHallGrid();
    void writeHeaders();
    void CheckBox1Click(bool checked);

protected:
    void hideEvent(QHideEvent* event) override;
};
