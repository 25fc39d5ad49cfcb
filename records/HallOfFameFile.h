#pragma once

#include "records/FileError.h"
#include "records/HallOfFame.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

inline constexpr int HallOfFameRecordSize = 48;

// Name bytes after the name and the filler are written as 0.
QByteArray encodeHallOfFameEntry(const HallOfFameEntry& entry);

// A name length above 25 reads as 25 and the score is clamped into
// 0..2^31-1 and made whole; the date is kept as stored (see daysToDate).
HallOfFameEntry decodeHallOfFameEntry(const char* bytes48);

// The ten entries in order, 480 bytes.
QByteArray encodeHallOfFame(const HallOfFame& table);

// An existing file is only read, never replaced: a read-only list stays
// as it is. One that cannot be read gives an error, and so does anything
// that is not a regular file (a folder, a FIFO, a device), which is never
// opened; the table then holds the default list, which is not written.
// A missing file is created with the defaults. A file longer than ten
// records is no list of this game's: it is set aside (setAside) and a
// new default list is begun, told in the result's notices. A file shorter
// than ten records gives an error; the records before the gap are in the
// table, the others keep their previous contents.
FileResult loadHallOfFame(const QString& path, HallOfFame& table, QDate today);

// Replaces the file in one step, under the folder's lock: when saving fails
// the old file is untouched.
FileResult saveHallOfFame(const QString& path, const HallOfFame& table);

// Under the folder's lock, reads the list as it is now, enters the entry at
// the place its score earns there (none when it no longer earns one) and
// saves the list: what another game on the same folder has saved since this
// one read the list is kept. table becomes the list saved. A list that is
// there but cannot be read is never written over (an Open or Read problem);
// one too long to be a list is set aside first, as loadHallOfFame does.
// Where the file is missing or short, table itself takes the entry and is
// saved. Without an entry the list is saved as read.
FileResult saveHallOfFameEntry(const QString& path, HallOfFame& table, const std::optional<HallOfFameEntry>& entry,
                               QDate today);

// "B3" with 10000, 9000 ... 1000 points, dated today.
HallOfFame defaultHallOfFame(QDate today);
