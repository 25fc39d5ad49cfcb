#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// Median cost of one call in microseconds: a busy machine's stray pauses do not count.
template <typename Call>
double medianCallMicroseconds(int rounds, Call call)
{
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(rounds);
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        call(i);
        nanoseconds.push_back(clock.nsecsElapsed());
    }
    std::nth_element(nanoseconds.begin(), nanoseconds.begin() + rounds / 2, nanoseconds.end());
    return nanoseconds[rounds / 2] / 1000.0;
}
