#pragma once

#include <QDate>
#include <QString>
#include <array>

// One result in the hall of fame.
struct HallOfFameEntry {
    QString name;       // at most 25 characters
    double points = 0;  // a whole number
    double date = 0;    // days since 1899-12-30, fraction = time of day
    quint16 moves = 0, holes = 0, gifts = 0;
};

inline constexpr int HallOfFameSize = 10;
inline constexpr int MaxPlayerNameLength = 25;

// The ten best results, best first: the entry at place p (1..10) is table[p - 1].
using HallOfFame = std::array<HallOfFameEntry, HallOfFameSize>;

double dateToDays(QDate d);

// Invalid for anything that is not a finite day count of a date in the
// years 1..9999, the range the file's date values were made for; a damaged
// date then shows as nothing rather than as a nonsense year.
QDate daysToDate(double days);

// Clamps into 0..2^31-1 (NaN counts as 0), then rounds to nearest, halves to even.
qint32 pointsToInt(double points);
