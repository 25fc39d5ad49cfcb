#pragma once

#include "records/HallOfFameFile.h"
#include "records/SettingsFile.h"

#include <QByteArray>

// The save loop writes version 0 and version 1 of each file in turn. Every
// record and every word differs between the two, so a file mixed from both
// or cut short matches neither.

inline HallOfFame alternateHallOfFame(int version)
{
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        HallOfFameEntry& entry = table[place - 1];
        entry.name = version == 0 ? QStringLiteral("Kőműves Ödön %1").arg(place)
                                  : QStringLiteral("Szűts Árpád Kelemen %1").arg(place);
        entry.points = (version == 0 ? 50000 : 90001) - 3000 * place;
        entry.date = (version == 0 ? 45000 : 45500) + place;
        entry.moves = quint16((version == 0 ? 100 : 300) + place);
        entry.holes = quint16((version == 0 ? 10 : 40) + place);
        entry.gifts = quint16((version == 0 ? 1 : 20) + place);
    }
    return table;
}

// Every switch of one version is off in the other.
inline StoredSettings alternateSettings(int version)
{
    const bool a = version == 0;
    const bool b = !a;
    Settings s;
    s.background = a;
    s.hallOfFameOnTop = b;
    s.soundEffects = a;
    s.blinkWarning = b;
    s.statusBar = a;
    s.stepSound = b;
    s.jumpSound = a;
    s.hallOfFameSound = b;
    s.skipSound = a;
    s.giftArrivalSound = b;
    s.goodGiftSound = a;
    s.badGiftSound = b;
    s.giftRarity = version == 0 ? 4 : 9;
    s.noChoiceGift = a;
    s.noCrate = b;
    return {s, quint16(version == 0 ? 0x0100 : 0x0200)};
}

inline QByteArray alternateHallOfFameBytes(int version)
{
    return encodeHallOfFame(alternateHallOfFame(version));
}

inline QByteArray alternateSettingsBytes(int version)
{
    return encodeSettingsFile(alternateSettings(version));
}
