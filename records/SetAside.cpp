/*
 * Moves an overlong data file out of the way by renaming it within its folder. setAsideWhenTooLong
 * judges the bytes its caller has read; setAside then tries dated names in turn until a rename
 * works or fails for some reason other than a taken name.
 */
#include "records/SetAside.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

// Once this many names are taken, setAside gives up and its problem keeps EEXIST.
constexpr int MostNamesTried = 100;

QString asideName(const QString& path, QDate today, int attempt)
{
    QString name = path + QStringLiteral(".bad-") + today.toString(QStringLiteral("yyyyMMdd"));
    if (attempt > 1)
        name += QStringLiteral("-%1").arg(attempt);
    return name;
}

// 0 once renamed; EEXIST when the new name is taken. Never over something already there.
int renameAside(const QString& from, const QString& to)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two errors mean the flag or the call is unsupported, so the fallback below runs; any
    // other, EEXIST included, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A file system without the no-replace rename: the name is looked at first.
    struct stat st;
    // lstat also finds a dangling link, which rename would otherwise replace.
    if (::lstat(target.constData(), &st) == 0)
        return EEXIST;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
#else
    if (QFile::exists(to))
        return EEXIST;
    return QFile::rename(from, to) ? 0 : EACCES;
#endif
}

}  // namespace

FileProblem setAside(const QString& path, DataFile file, QDate today)
{
    // Starting from EEXIST lets the loop make its first attempt.
    FileProblem problem{FileProblem::Step::SetAside, file, path, EEXIST, 0, {}};
    for (int attempt = 1; attempt <= MostNamesTried && problem.error == EEXIST; ++attempt) {
        const QString name = asideName(path, today, attempt);
        problem.error = renameAside(path, name);
        if (problem.error == 0)
            problem.keptAs = name;
    }
    return problem;
}

FileResult setAsideWhenTooLong(const QString& path, DataFile file, qsizetype formatSize, ReadResult& read, QDate today)
{
    FileResult result;
    if (read.outcome != ReadResult::Read || read.bytes.size() <= formatSize)
        return result;
    const FileProblem aside = setAside(path, file, today);
    if (aside.error != 0)
        result.problem = aside;
    else
        result.notices << aside;
    read = {ReadResult::Missing, {}, 0};
    return result;
}
