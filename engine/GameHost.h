#pragma once

#include "engine/GameState.h"
#include "records/HallOfFame.h"

#include <QString>

#include <functional>

struct NameRequest {
    QString name;  // the edit box's text to start with
    qint32 score = 0;
    int place = 0;  // 1..10, the place the score earns
};

// The statistics window's figures of a game that ran out of life.
struct GameStatistics {
    quint16 gameNumber = 0;
    qint32 score = 0;
    quint8 moves = 0, holesOnBoard = 0, holesMade = 0;
    PlayClock gameTime;
};

// What the game needs from the windows around it: effects and modal dialogs. Each dialog
// returns once the player has closed it. Tests fake it.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void playEffect(const QString& effectName) = 0;
    virtual int chooseGift() = 0;             // 0..4: the fixed gift picked
    virtual void showPrize(quint8 gift) = 0;  // what the crate held
    virtual QString askPlayerName(const NameRequest& request) = 0;
    virtual void showStatistics(const GameStatistics& statistics) = 0;
    virtual void hallOfFameChanged(const HallOfFame& table) = 0;
    // Reads or saves a data file. A save may wait for another game's; the windows run the task
    // where that cannot freeze them. It touches nothing but what the task was given.
    virtual void runFileTask(const std::function<void()>& task) { task(); }
};
