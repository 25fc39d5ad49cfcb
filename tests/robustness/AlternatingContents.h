#pragma once

#include "records/HiScoreFile.h"
#include "records/SettingsFile.h"

#include <QByteArray>

// The save loop writes version 0 and version 1 of each file in turn. Every
// record and every word differs between the two, so a file mixed from both
// or cut short matches neither.

inline HiScoreTable alternateHallOfFame(int version)
{
    HiScoreTable table;
    for (int i = 1; i <= HiScoreEntries; ++i) {
        THiScoreRec& entry = table[i];
        entry.PlayerName = version == 0 ? QStringLiteral("Kőműves Ödön %1").arg(i)
                                        : QStringLiteral("Szűts Árpád Kelemen %1").arg(i);
        entry.Points = (version == 0 ? 50000 : 90001) - 3000 * i;
        entry.PlayDate = (version == 0 ? 45000 : 45500) + i;
        entry.Moves = quint16((version == 0 ? 100 : 300) + i);
        entry.Holes = quint16((version == 0 ? 10 : 40) + i);
        entry.Gifts = quint16((version == 0 ? 1 : 20) + i);
    }
    return table;
}

inline SettingsWords alternateSettings(int version)
{
    SettingsWords words;
    for (int k = 0; k < SettingsWordCount; ++k)
        words[k] = quint16((version == 0 ? 0x0100 : 0x0200) + k);
    return words;
}

inline QByteArray alternateHallOfFameBytes(int version)
{
    return encodeHiScores(alternateHallOfFame(version));
}

inline QByteArray alternateSettingsBytes(int version)
{
    return encodeSettings(alternateSettings(version));
}
