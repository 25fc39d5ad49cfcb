#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

// The program's one random generator. The clock that seeds it is injectable so tests are
// repeatable.
class GameRandom {
public:
    using Clock = std::function<quint32()>;

    GameRandom();
    explicit GameRandom(Clock clock);

    // Uniform in 0..n-1; 0 when n is 0 or less, without a draw.
    int random(int n);
    void seedFromClock();

private:
    Clock clock_;
    std::mt19937 generator_;
};
