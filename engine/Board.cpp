/*
 * Counts by scanning the stored codes at each call; no tally is kept.
 */
#include "engine/Board.h"

#include <algorithm>

int Board::count(quint8 code) const
{
    return int(std::count(codes_.begin(), codes_.end(), code));
}
