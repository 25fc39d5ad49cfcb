#pragma once

#include <QByteArray>
#include <QString>

struct ReplaceResult {
    enum Outcome {
        Replaced,
        CannotCreate,  // the file could not be made or opened at all
        WriteFailed,   // writing it failed: a full disk, an I/O error
    };
    Outcome outcome = Replaced;
    int error = 0;  // why it failed: an errno value, or one of FileError.h's
};

// Writes bytes to a temporary file beside path and renames it over path, so a failure at any
// step leaves the old file exactly as it was. The new file keeps the old one's mode, owner and
// group. A link to a regular file is followed: the file it points to is replaced and the link
// stays. Anything else at path (a folder, a FIFO, a socket, a device, a link to one of them or
// to nothing) is neither opened nor replaced. A missing folder is made.
// Where a replacement cannot stand in for the old file, the old file is written in place, as
// editors do: the folder takes no new file or no name as long as the temporary's, the
// replacement could not keep the old file's owner and group, or the folder refuses the rename
// (a sticky folder, where only the owner may replace a file).
ReplaceResult replaceFile(const QString& path, const QByteArray& bytes);

// Whether name is a temporary file replaceFile makes for a file called fileName: the file's
// name, a dot, six letters and ".tmp" ("HISCORE.DAT.qWxRtz.tmp").
bool isReplacementTemporary(const QString& name, const QString& fileName);
