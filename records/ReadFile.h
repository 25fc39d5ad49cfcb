#pragma once

#include <QByteArray>
#include <QString>

struct ReadResult {
    enum Outcome {
        Read,        // the whole file, or its first maxBytes
        Missing,     // nothing at all at the name
        CannotOpen,  // something is there, but no file that can be read
        ReadFailed,  // opened, then reading failed; bytes holds what came before
    };
    Outcome outcome = Read;
    QByteArray bytes;
    int error = 0;  // why it failed: an errno value, or one of FileError.h's
};

// At most maxBytes from the start of a regular file, or of the regular file a link points to.
// Anything else at the name (a folder, a FIFO, a socket, a device, a link to one of them or to
// nothing) cannot be opened and is never opened: opening a FIFO waits for a writer, for good.
ReadResult readRegularFile(const QString& path, qint64 maxBytes);
