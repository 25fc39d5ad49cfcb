#pragma once

#include "ui_uHelp.h"

#include <QDialog>

// The rules and hints, in a read-only text box.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    Ui::TForm7 ui;

protected:
    void showEvent(QShowEvent* event) override;
};
