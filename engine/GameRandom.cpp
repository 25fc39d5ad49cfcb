/*
 * Draws whole numbers from a generator seeded at construction and again by seedFromClock; equal
 * clock values give equal sequences.
 */
#include "engine/GameRandom.h"

#include <QTime>

namespace {

quint32 millisecondsSinceMidnight()
{
    return quint32(QTime::currentTime().msecsSinceStartOfDay());
}

}  // namespace

GameRandom::GameRandom() : GameRandom(&millisecondsSinceMidnight) {}

GameRandom::GameRandom(Clock clock) : clock_(std::move(clock))
{
    seedFromClock();
}

int GameRandom::random(int n)
{
    // The distribution's upper bound, n - 1, must not lie below 0.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void GameRandom::seedFromClock()
{
    generator_.seed(clock_());
}
