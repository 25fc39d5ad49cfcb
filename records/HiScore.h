#pragma once

#include <QDate>
#include <QString>
#include <array>

struct THiScoreRec {
    QString PlayerName;      // at most 25 characters
    double  Points = 0;      // a whole number
    double  PlayDate = 0;    // days since 1899-12-30, fraction = time of day
    quint16 Moves = 0, Holes = 0, Gifts = 0;
};

// Entries [1]..[10], best first; [0] is unused so the indices match the list's places.
using HiScoreTable = std::array<THiScoreRec, 11>;

inline constexpr int HiScoreEntries = 10;
inline constexpr int MaxPlayerNameLength = 25;

double dateToDays(QDate d);

// Invalid for anything that is not a finite day count of a date in the
// years 1..9999, the range the file's date values were made for; a damaged
// date then shows as nothing rather than as a nonsense year.
QDate daysToDate(double days);

// Clamps into 0..2^31-1 (NaN counts as 0), then rounds to nearest, halves to even.
qint32 pointsToInt(double points);
