#pragma once

// POSIX only: what stands at a data file's name, found without opening anything.

#include "records/FileError.h"

#include <cerrno>
#include <sys/stat.h>

// 0 when name is a regular file or a link to one (st then describes the file itself); ENOENT
// when nothing is there; otherwise why it is no file the game may use.
inline int lookUpRegularFile(const char* name, struct stat& st)
{
    if (::lstat(name, &st) != 0)
        return errno;
    if (S_ISLNK(st.st_mode) && ::stat(name, &st) != 0)
        return errno == ENOENT ? LinkToNothing : errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : NotRegularFile;
}
