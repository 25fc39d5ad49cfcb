/*
 * Creates a folder path by recursion: each missing folder first has its parent made, then itself,
 * and the first error ends the chain.
 */
#include "records/MakeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>

namespace {

int makeFolderAt(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const qsizetype slash = path.lastIndexOf('/');
    // Recursion stops at the root, whose slash is at index 0.
    if (slash > 0)
        if (const int error = makeFolderAt(path.left(slash)))
            return error;
    if (::mkdir(path.constData(), 0777) == 0)
        return 0;
    const int error = errno;
    // Another game may have made it a moment ago.
    if (error == EEXIST)
        return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    return error;
}

}  // namespace

int makeFolder(const QString& path)
{
    // An absolute path without doubled or trailing slashes lets each cut at the last slash yield
    // the parent.
    return makeFolderAt(QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

#else
#include <cerrno>

int makeFolder(const QString& path)
{
    return QDir().mkpath(path) ? 0 : EACCES;
}
#endif
