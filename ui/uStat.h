#pragma once

#include "engine/GameHost.h"
#include "ui_uStat.h"

#include <QDialog>

// "Statisztika": the figures of a game that ran out of life without a place in the hall of fame.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    Ui::TForm6 ui;

    void showStatistics(const StatisticsTexts& texts);
};
