#pragma once

// Qt only, where there are no POSIX calls: what stands at a data file's name, as QFileInfo sees
// it, found without opening anything.

#include "records/FileError.h"

#include <QFileInfo>
#include <QString>

#include <cerrno>

// 0 when path is a regular file or a link to one; ENOENT when nothing is there; otherwise why
// it is no file the game may use.
inline int lookUpRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? LinkToNothing : ENOENT;
    if (info.isDir())
        return EISDIR;
    return info.isFile() ? 0 : NotRegularFile;
}
