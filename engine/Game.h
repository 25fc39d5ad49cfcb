#pragma once

#include "engine/CellCodes.h"
#include "engine/GameHost.h"
#include "engine/GameRandom.h"
#include "engine/GameView.h"
#include "records/HiScore.h"
#include "records/SettingsFile.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <functional>

// The whole state of the game and its rules. The main window is a Game; every other window
// reaches the state through it.
class Game {
public:
    explicit Game(GameHost& host);
    virtual ~Game() = default;

    // --- state ---
    quint8 SelCol = 0;
    quint8 SelRow = 0;
    std::array<quint8, ColorCount + 1> ColorOrder{};  // [1..5]
    quint8 OrderPos = 0;
    quint8 HolesOnBoard = 0;
    quint8 HolesMade = 0;
    quint8 PeakLife = 0;
    quint8 MoveCount = 0;
    quint8 GiftsTaken = 0;
    qint32 Life = 0;
    qint32 Score = 0;
    qint32 GiftCountdown = 0;
    bool Selected = false;
    bool BlinkPhase = false;
    std::array<std::array<quint8, BoardSize + 1>, BoardSize + 1> Board{};  // [Col][Row], 1-based
    bool SoundOn = false;
    SettingsWords Settings{};  // the fifteen settings words; the last slot is unused here

    quint16 GameNumber = 0;
    QString LastPlayerName;
    quint8 TotalHours = 0, TotalMinutes = 0, TotalSeconds = 0;
    quint8 GameHours = 0, GameMinutes = 0, GameSeconds = 0;
    HiScoreTable HiScores{};

    GameView view;

    // --- where the data files live and what day it is (injectable for tests) ---
    QString dataDir;
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    GameRandom random;

    // --- start-up ---
    void FormCreate();
    void LoadSettings();
    void SetDefaultValues();

    // --- a game ---
    void NewGame();
    void PlaceBalls();
    void drawColorOrder();
    void RedrawColorOrder();
    int Random(int n) { return random.Random(n); }

    // --- moves ---
    void BoardButtonClick(int col, int row);
    void MoveTo(int col, int row);
    bool TryMove(int fromCol, int fromRow, int toCol, int toRow);
    void BitBtn3Click();
    void ReStartGame();
    void EndOfGame();

    // --- gifts ---
    void Timer4Timer();
    void ApplyGift(quint8 code);
    void ChooseGift();
    void OpenCrate();
    void drawGiftCountdown(int frequency);

    // --- displays ---
    QString FormatScore(const QString& text);
    void UpdateLifeColors();
    void Timer2Timer();
    void Timer3Timer();
    void showAvailableCells();
    void showAvailableCellsGauge();
    void showPeakLifeHint();
    void showLife();

    // --- the hall of fame on disk ---
    void LoadHiScores();
    void SaveHiScores();
    QString hiScorePath() const;
    QString settingsPath() const;

    // --- sound ---
    void PlayFx(const QString& name);

    // File errors wait here until the handler that met them has left the state consistent.
    QStringList takeErrors();

    quint8 currentColor() const { return ColorOrder[OrderPos]; }
    bool isHole(int col, int row) const { return !view.cell(col, row).visible; }
    bool isFreeCell(int col, int row) const { return Board[col][row] == CellFree && !isHole(col, row); }

protected:
    GameHost& host;

private:
    void reportError(const QString& text) { pendingErrors << text; }
    void endGameForLackOfLife(int targetCol, int targetRow);
    void pressCell(int col, int row);
    void releaseAllCells();
    void raiseLife(int amount);
    int countFreeCells() const;
    StatisticsTexts statisticsTexts() const;
    bool option(Option o) const { return host.optionChecked(o); }

    QStringList pendingErrors;
};

QString ZeroPad(quint16 n, quint16 width);
QString prizeText(int k);
