#include "records/ReplaceFile.h"

#include "records/FileError.h"

#include <QFile>

namespace {

constexpr int TemporaryLetters = 6;

bool isLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// name is fileName, a dot, six letters, then ending.
bool isTemporaryName(const QString& name, const QString& fileName, QLatin1String ending)
{
    const qsizetype lettersAt = fileName.size() + 1;
    if (name.size() != lettersAt + TemporaryLetters + ending.size() || !name.startsWith(fileName)
        || name[fileName.size()] != u'.' || !name.endsWith(ending))
        return false;
    for (qsizetype i = lettersAt; i < lettersAt + TemporaryLetters; ++i)
        if (!isLetter(name[i]))
            return false;
    return true;
}

}  // namespace

#if defined(Q_OS_UNIX) && !defined(BIMBULA_QT_FILES)
// Written on the system's calls, so every failure has its errno to tell the player why.

#include "records/FileKind.h"
#include "records/MakeFolder.h"

#include <QRandomGenerator>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

ReplaceResult failure(ReplaceResult::Outcome outcome, int error)
{
    // Out of room or a failing disk is a failed write, at whichever step it shows.
    if (error == ENOSPC || error == EDQUOT || error == EIO || error == EFBIG)
        outcome = ReplaceResult::WriteFailed;
    return {outcome, error};
}

// False with errno set when a write fails.
bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        written += n;
    }
    return true;
}

// False with errno set when the data may not have reached the disk. A file system that keeps
// no such promise says so with EINVAL and the like; that is no failure.
bool syncAndClose(int fd)
{
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
    const int synced = ::fdatasync(fd);
#else
    const int synced = ::fsync(fd);
#endif
    if (synced != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0 || errno == EINTR;
}

// The file's name, a dot, six random letters and ".tmp". QSaveFile left out the ".tmp", which
// made a player's "HISCORE.DAT.backup" look like one of its temporaries.
constexpr QLatin1String TemporaryEnding(".tmp");

QByteArray temporaryName(const QByteArray& target)
{
    QByteArray name = target + '.';
    for (int i = 0; i < TemporaryLetters; ++i) {
        const int k = int(QRandomGenerator::global()->bounded(52));
        name += char(k < 26 ? 'A' + k : 'a' + k - 26);
    }
    return name + TemporaryEnding.data();
}

// Over the old file, or, with O_CREAT | O_EXCL in create, as a new one.
ReplaceResult writeInPlace(const QByteArray& target, const QByteArray& bytes, int create = 0)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | create, 0666);
    if (fd < 0)
        return failure(ReplaceResult::CannotCreate, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(ReplaceResult::CannotCreate, NotRegularFile);
    }
    // Written over, then cut: the file never stands empty on the way.
    if (!writeAll(fd, bytes) || ::ftruncate(fd, bytes.size()) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(ReplaceResult::WriteFailed, error);
    }
    if (!syncAndClose(fd))
        return failure(ReplaceResult::WriteFailed, errno);
    return {};
}

// A new temporary beside target, only the player's until it takes the old file's mode; -1 with
// errno set when none can be made.
int createTemporary(const QByteArray& target, bool replacing, QByteArray& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(target);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

QByteArray folderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : file.left(slash);
}

// A temporary given to the old file's owner may be one the player cannot remove from a sticky
// folder: it is taken back first.
void removeTemporary(const QByteArray& temporary)
{
    if (::unlink(temporary.constData()) != 0 && (errno == EPERM || errno == EACCES)
        && ::lchown(temporary.constData(), ::geteuid(), ::getegid()) == 0)
        ::unlink(temporary.constData());
}

// Whether the temporary now has the old file's owner and group. Root may give it back to its
// owner, a player a group of theirs; where neither is allowed, the replacement would take the
// file from its owner.
bool takeOwnerOf(int fd, const struct stat& old)
{
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid())
        return true;
    return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

}  // namespace

bool isReplacementTemporary(const QString& name, const QString& fileName)
{
    return isTemporaryName(name, fileName, TemporaryEnding);
}

ReplaceResult replaceFile(const QString& path, const QByteArray& bytes)
{
    QByteArray target = QFile::encodeName(path);
    struct stat old;
    const int kind = lookUpRegularFile(target.constData(), old);
    if (kind != 0 && kind != ENOENT)
        return failure(ReplaceResult::CannotCreate, kind);
    const bool exists = kind == 0;
    if (exists) {
        // The folder's rights alone would let a read-only file be replaced; the file's own decide.
        if (::access(target.constData(), W_OK) != 0)
            return failure(ReplaceResult::CannotCreate, errno);
        // A link stays; the file it points to is replaced, beside itself.
        char* real = ::realpath(target.constData(), nullptr);
        if (!real)
            return failure(ReplaceResult::CannotCreate, errno);
        target = real;
        std::free(real);
    }

    QByteArray temporary;
    int fd = createTemporary(target, exists, temporary);
    if (fd < 0 && errno == ENOENT && !exists) {
        // No folder: it was never made, or is gone. It is made now, and what stops that is the reason.
        if (const int error = makeFolder(QFile::decodeName(folderOf(target))))
            return failure(ReplaceResult::CannotCreate, error);
        fd = createTemporary(target, exists, temporary);
    }
    if (fd < 0) {
        const int error = errno;
        // A folder that takes no new file, or no name as long as a temporary's, may still take
        // the file itself.
        if (error == ENAMETOOLONG && !exists)
            return writeInPlace(target, bytes, O_CREAT | O_EXCL);
        if (exists && (error == EACCES || error == EPERM || error == ENAMETOOLONG))
            return writeInPlace(target, bytes);
        return failure(ReplaceResult::CannotCreate, error);
    }
    const auto writeOver = [&] {
        ::close(fd);
        removeTemporary(temporary);
        return writeInPlace(target, bytes);
    };
    // A replacement must not take the file from its owner: it is written over instead, as
    // editors do.
    if (exists && !takeOwnerOf(fd, old))
        return writeOver();

    const auto writeFailed = [&temporary](int error) {
        removeTemporary(temporary);
        return failure(ReplaceResult::WriteFailed, error);
    };
    if (!writeAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        return writeFailed(error);
    }
    // After fchown, which may clear the set-id bits. Some file systems keep no modes at all.
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);
    if (!syncAndClose(fd))
        return writeFailed(errno);
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        removeTemporary(temporary);
        // A sticky folder lets only the file's owner replace it; whoever may write it may still
        // write it over.
        if (exists && (error == EPERM || error == EACCES))
            return writeInPlace(target, bytes);
        return failure(ReplaceResult::WriteFailed, error);
    }
    return {};
}

#else
#include "records/QtFileKind.h"

#include <QSaveFile>

// QSaveFile's own: the name, a dot and six letters.
bool isReplacementTemporary(const QString& name, const QString& fileName)
{
    return isTemporaryName(name, fileName, QLatin1String());
}

ReplaceResult replaceFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile would rename its temporary over whatever stands there, and tell a read-only
    // file only as "cannot open".
    const int kind = lookUpRegularFile(path);
    if (kind != 0 && kind != ENOENT)
        return {ReplaceResult::CannotCreate, kind};
    if (kind == 0 && !QFileInfo(path).isWritable())
        return {ReplaceResult::CannotCreate, EACCES};
    QSaveFile file(path);
    // A folder that takes no new file may still hold a file the player may write.
    file.setDirectWriteFallback(true);
    // Unbuffered, so a failing write shows in write()'s count: a buffered
    // QSaveFile loses a failed flush and commits the cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {ReplaceResult::CannotCreate, systemError(file)};
    // QSaveFile copies the old file's permissions with the ones this user has, which turns a
    // read-only file that root replaces into one its owner may write.
    if (kind == 0) {
        constexpr QFile::Permissions ThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        file.setPermissions(QFileInfo(path).permissions() & ~ThisUser);
    }
    // A short write sets no error; writing the rest again brings out the
    // system's error.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const int error = systemError(file);
            file.cancelWriting();
            return {ReplaceResult::WriteFailed, error};
        }
        written += n;
    }
    if (!file.commit())
        return {ReplaceResult::WriteFailed, systemError(file)};
    return {};
}
#endif
