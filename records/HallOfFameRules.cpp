/*
 * Ranks a score against a table kept best first and inserts an entry at a given place.
 */
#include "records/HallOfFameRules.h"

#include "records/PlayerNames.h"

#include <algorithm>

int findPlace(qint32 score, const HallOfFame& table)
{
    for (int place = 1; place <= HallOfFameSize; ++place) {
        if (score >= table[place - 1].points)
            return score != 0 ? place : 0;
    }
    return 0;
}

void insertEntry(HallOfFame& table, int place, HallOfFameEntry entry)
{
    if (place < 1 || place > HallOfFameSize)
        return;
    // Runs from the bottom up because the ranges overlap; for the last place nothing moves.
    std::move_backward(table.begin() + place - 1, table.end() - 1, table.end());
    entry.name = cutPlayerName(entry.name);
    table[place - 1] = std::move(entry);
}
