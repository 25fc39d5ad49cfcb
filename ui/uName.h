#pragma once

#include "engine/GameHost.h"
#include "ui_uName.h"

#include <QDialog>

// "Gratula": asks the name of a player who reached the hall of fame.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    Ui::TForm4 ui;

    QString askName(const NameDialogTexts& texts);
    void ChangeText();
};
