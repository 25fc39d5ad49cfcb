#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

// The program's one random generator. Random(n) is uniform in 0..n-1, Random(0) is 0.
// The clock that seeds it is injectable so tests are repeatable.
class GameRandom {
public:
    using Clock = std::function<quint32()>;

    GameRandom();
    explicit GameRandom(Clock clock);

    int Random(int n);
    void seedFromClock();

    static quint32 millisecondsSinceMidnight();

private:
    Clock clock;
    std::mt19937 generator;
};
