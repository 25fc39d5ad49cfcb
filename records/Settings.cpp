/*
 * Supplies the default options and a clamped gift rarity for display.
 */
#include "records/Settings.h"

#include <algorithm>

Settings Settings::defaults()
{
    Settings s;
    s.background = true;
    s.soundEffects = true;
    s.blinkWarning = true;
    s.statusBar = true;
    s.stepSound = s.jumpSound = s.hallOfFameSound = s.skipSound = true;
    s.giftArrivalSound = s.goodGiftSound = s.badGiftSound = true;
    s.giftRarity = MostFrequentGifts;
    return s;
}

int Settings::giftRarityInRange() const
{
    // A stored 0 gives 3 and 500 gives 10; the field keeps its value.
    return std::clamp<int>(giftRarity, MostFrequentGifts, RarestGifts);
}
