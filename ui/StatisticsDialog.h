#pragma once

#include "engine/GameHost.h"

#include <QDialog>
#include <memory>

namespace Ui {
class StatisticsDialog;
}

// "Statisztika": the figures of a game that ran out of life without a place in the hall of fame.
class StatisticsDialog : public QDialog {
    Q_OBJECT

public:
    explicit StatisticsDialog(QWidget* parent = nullptr);
    ~StatisticsDialog() override;

    // Shows the figures until the player closes the window.
    void showStatistics(const GameStatistics& statistics);

private:
    void describeFigures();

    std::unique_ptr<Ui::StatisticsDialog> ui_;
};
