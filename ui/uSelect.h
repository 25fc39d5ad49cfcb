#pragma once

#include "ui_uSelect.h"

#include <QDialog>

// "Ajándékok...": the player picks one of five gifts. Keeps the last choice between uses.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    Ui::TForm8 ui;

    int selectedIndex() const;

protected:
    void showEvent(QShowEvent* event) override;
};
