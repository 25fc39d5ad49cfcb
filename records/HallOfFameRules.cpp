#include "records/HallOfFameRules.h"

#include "records/PlayerNameCodec.h"

int findPlace(qint32 score, const HiScoreTable& table)
{
    for (int i = 1; i <= HiScoreEntries; ++i) {
        if (score >= table[i].Points)
            return score != 0 ? i : 0;
    }
    return 0;
}

void insertEntry(HiScoreTable& table, int place, const QString& name, qint32 score, QDate today,
                 quint8 moves, quint8 holesMade, quint8 giftsTaken)
{
    if (place < 1 || place > HiScoreEntries)
        return;
    for (int j = HiScoreEntries - 1; j >= place; --j)
        table[j + 1] = table[j];
    THiScoreRec& entry = table[place];
    entry.PlayerName = cutPlayerName(name);
    entry.Points = score;
    entry.PlayDate = dateToDays(today);
    entry.Moves = moves;
    entry.Holes = holesMade;
    entry.Gifts = giftsTaken;
}

QString placeSentence(int place)
{
    return QStringLiteral("Ön a legjobbak listájának %1. helyére került!").arg(place);
}
