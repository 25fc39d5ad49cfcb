#pragma once

#include "records/HallOfFame.h"

#include <QString>

// The first place from the top whose score the given score reaches, so a tie
// goes above the old entry; 0 when none is reached. A score of 0 never places.
int findPlace(qint32 score, const HallOfFame& table);

// Moves the entries from place on one down (the tenth is lost) and writes the
// new entry at place, its name cut to 25 characters. Places outside 1..10
// change nothing. Declining an empty name is the caller's decision.
void insertEntry(HallOfFame& table, int place, HallOfFameEntry entry);
