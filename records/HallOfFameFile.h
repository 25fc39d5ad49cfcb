#pragma once

#include "records/HallOfFame.h"

#include <QByteArray>
#include <QDate>
#include <QString>

inline constexpr int HallOfFameRecordSize = 48;

struct FileResult {
    bool ok = true;
    QString error;   // text for the error box
};

// Name bytes after the name and the filler are written as 0.
QByteArray encodeHallOfFameEntry(const HallOfFameEntry& entry);

// A name length above 25 reads as 25 and the score is clamped into
// 0..2^31-1 and made whole; the date is kept as stored (see daysToDate).
HallOfFameEntry decodeHallOfFameEntry(const char* bytes48);

// The ten entries in order, 480 bytes.
QByteArray encodeHallOfFame(const HallOfFame& table);

// An existing file is only read, never replaced: a read-only list stays
// as it is, and one that cannot be read gives an error. Only a missing file
// is created with the defaults. A file shorter than ten records gives an
// error; the records before the gap are in the table, the others keep
// their previous contents. Records after the tenth are ignored.
FileResult loadHallOfFame(const QString& path, HallOfFame& table, QDate today);

// Replaces the file in one step: when saving fails the old file is untouched.
FileResult saveHallOfFame(const QString& path, const HallOfFame& table);

// "B3" with 10000, 9000 ... 1000 points, dated today.
HallOfFame defaultHallOfFame(QDate today);
