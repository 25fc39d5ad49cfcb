#pragma once

#include <QtGlobal>

// The player's options, as the settings dialog shows them and settings.dat keeps them.
struct Settings {
    bool background = false;       // the board's background picture
    bool hallOfFameOnTop = false;  // the hall-of-fame window stays above the others
    bool soundEffects = false;     // the master switch of every sound
    bool blinkWarning = false;     // the life meter blinks while life is low
    bool statusBar = false;        // the status line under the board

    // Which events make their sound (while soundEffects is on).
    bool stepSound = false;
    bool jumpSound = false;
    bool hallOfFameSound = false;
    bool skipSound = false;
    bool giftArrivalSound = false;
    bool goodGiftSound = false;
    bool badGiftSound = false;

    // How often gifts arrive: MostFrequentGifts (often) to RarestGifts (rarely). A file may
    // hold any value; it is kept as it is, and what is out of range shows at the nearer end.
    quint16 giftRarity = 0;
    bool noChoiceGift = false;  // the gift of the player's choice never arrives
    bool noCrate = false;       // the crate never arrives

    static constexpr quint16 MostFrequentGifts = 3;
    static constexpr quint16 RarestGifts = 10;

    // Everything on but the stay-on-top hall of fame and the two gift exclusions, gifts as
    // often as possible.
    static Settings defaults();

    // The gift rarity within MostFrequentGifts..RarestGifts, as the dialog's slider shows it.
    int giftRarityInRange() const;

    bool operator==(const Settings&) const = default;
};
