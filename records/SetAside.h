#pragma once

#include "records/FileError.h"
#include "records/ReadFile.h"

#include <QDate>
#include <QString>

// A data file longer than its format was not written by this game, and the next save would cut
// it: it goes aside within its folder, to "HISCORE.DAT.bad-20261226" (with "-2", "-3" … where
// that name is taken), for the player to look at. A link is moved itself; what it points to
// stays as it is. The caller holds the folder's save lock.
// A SetAside problem: keptAs names the new place, or error says why the file had to stay.
FileProblem setAside(const QString& path, DataFile file, QDate today);

// The caller holds the lock and has read the file with a byte to spare. When it holds more than
// formatSize bytes, the file goes aside and read counts as missing from then on, told in the
// result's notices; where it cannot go, it stays, and the result's problem says why.
FileResult setAsideWhenTooLong(const QString& path, DataFile file, qsizetype formatSize, ReadResult& read, QDate today);
