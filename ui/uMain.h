#pragma once

#include "engine/Game.h"
#include "sound/FxPlayer.h"
#include "ui/ImageList.h"
#include "ui_uMain.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>

class QMenu;
class QToolButton;
class SoundSink;

// The main window is the game: it holds the state and renders it.
class TForm1 : public QMainWindow, public GameHost, public Game {
    Q_OBJECT

public:
    TForm1(SoundSink& sound, const QString& dataDir, QWidget* parent = nullptr);
    ~TForm1() override;

    Ui::TForm1 ui;
    ImageList ImageList1;
    std::array<std::array<QToolButton*, BoardSize + 1>, BoardSize + 1> Buttons{};
    QTimer Timer2, Timer3, Timer4;
    QMenu* ReinitMenu = nullptr;

    void startTimers();
    QPixmap backgroundPicture();
    // Brings every control in line with the game's state, then reports file errors met on the way.
    void syncView();
    void showErrors();

    // --- handlers ---
    void BoardButtonClick();
    void BitBtn3Click();
    void ReStartGame();
    void btnExitClick();
    void btnSoundClick();
    void LegjobbClick();
    void Belltsokpanel1Click();
    void Belltsokmentse1Click();
    void Sg2Click();
    void Nvjegy1Click();
    void Sznsklajrarajzolsa1Click();
    void Play();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

    // --- what the game asks of the windows ---
    void playSound(const QString& name) override;
    bool optionChecked(Option option) const override;
    int giftFrequency() const override;
    int chooseGift() override;
    void showPrize(int k) override;
    QString askPlayerName(const NameDialogTexts& texts) override;
    void showStatistics(const StatisticsTexts& texts) override;
    void hallOfFameChanged() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createBoard();
    void connectHandlers();
    void syncCells();
    void syncGauges();
    void syncBlinkTimer();
    void syncColorOrder(bool force);
    void afterHandler();

    FxPlayer fx;
    bool timersStarted = false;
    bool centered = false;
    // What the widgets show now, so a redraw touches only what changed.
    std::array<int, ColorCount + 1> shownColorPictures{};
    std::array<std::array<int, BoardSize + 1>, BoardSize + 1> shownCellPictures{};
};
