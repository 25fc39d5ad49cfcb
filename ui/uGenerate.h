#pragma once

#include "ui_uGenerate.h"

#include <QDialog>
#include <QIcon>

// "A nyeremény": shows what the crate held.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
    Ui::TForm9 ui;

    void showPrize(const QIcon& picture, const QString& text);
};
