#pragma once

#include "records/HallOfFame.h"

#include <QString>

struct NameRequest {
    QString name;           // the edit box's text to start with
    QString score;          // six-digit score
    QString placeSentence;  // "Ön a legjobbak listájának N. helyére került!"
};

// The statistics window's figures of a game that ran out of life.
struct StatisticsTexts {
    QString gameNumber, score, moves, holes, gameTime;
};

// What the game needs from the windows around it: effects and modal dialogs. Each dialog
// returns once the player has closed it. Tests fake it.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void playEffect(const QString& effectName) = 0;
    virtual int chooseGift() = 0;                       // 0..4: the fixed gift picked
    virtual void showPrize(quint8 gift) = 0;            // what the crate held
    virtual QString askPlayerName(const NameRequest& request) = 0;
    virtual void showStatistics(const StatisticsTexts& texts) = 0;
    virtual void hallOfFameChanged(const HallOfFame& table) = 0;
};
