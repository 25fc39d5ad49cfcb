#include "engine/GameRandom.h"

#include <QTime>

GameRandom::GameRandom() : GameRandom(&GameRandom::millisecondsSinceMidnight) {}

GameRandom::GameRandom(Clock clock) : clock(std::move(clock)) { seedFromClock(); }

int GameRandom::Random(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

void GameRandom::seedFromClock() { generator.seed(clock()); }

quint32 GameRandom::millisecondsSinceMidnight()
{
    return quint32(QTime::currentTime().msecsSinceStartOfDay());
}
