#pragma once

#include "records/HallOfFame.h"

#include <QDialog>
#include <memory>

class MainWindow;

namespace Ui {
class HallOfFameWindow;
}

// The hall of fame: the ten best results, shown and hidden by the main
// window's "Legjobbak" button, and kept on top of the other windows when the player asks.
class HallOfFameWindow : public QDialog {
    Q_OBJECT

public:
    explicit HallOfFameWindow(MainWindow& main);
    ~HallOfFameWindow() override;

    // Fills the whole table and shows the window.
    void showList();
    // Writes the ten entries into the table, also while the window is hidden.
    void showEntries(const HallOfFame& table);
    // The on-top box and the window's stacking follow the settings.
    void render();

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static Qt::WindowFlags frame(bool onTop);
    void setUpTable();
    void writeHeaders();
    void tellCurrentCell();

    MainWindow& main_;
    std::unique_ptr<Ui::HallOfFameWindow> ui_;
    bool restacking_ = false;
};
