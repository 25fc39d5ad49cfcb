#include "records/KeeperLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int KeeperDigits = 16;
constexpr QLatin1String LockEnding(".lock");

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

}  // namespace

QString KeeperLock::path(const QString& gameFile, quint64 keeper)
{
    return gameFile + QLatin1Char('.') + QStringLiteral("%1").arg(keeper, KeeperDigits, 16, QLatin1Char('0'))
           + LockEnding;
}

bool KeeperLock::isLockName(const QString& name, const QString& fileName)
{
    const qsizetype digitsAt = fileName.size() + 1;
    if (name.size() != digitsAt + KeeperDigits + LockEnding.size() || !name.startsWith(fileName)
        || name[fileName.size()] != u'.' || !name.endsWith(LockEnding))
        return false;
    for (qsizetype i = digitsAt; i < digitsAt + KeeperDigits; ++i)
        if (!isHexDigit(name[i]))
            return false;
    return true;
}

KeeperLock::KeeperLock() = default;

KeeperLock::~KeeperLock()
{
    release();
}

void removeStaleKeeperLocks(const QString& gameFile)
{
    const QFileInfo file(gameFile);
    const QDir dir = file.dir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QFileInfo info(dir.filePath(name));
        if (!KeeperLock::isLockName(name, file.fileName()) || info.isSymLink() || !info.isFile())
            continue;
        // Taken only where no game holds it; then it is let go of and removed.
        KeeperLock stale;
        bool ok = false;
        const quint64 keeper = name.mid(file.fileName().size() + 1, KeeperDigits).toULongLong(&ok, 16);
        if (ok && stale.claim(gameFile, keeper) == KeeperLock::Claim::Taken)
            stale.release();
    }
}

#ifdef Q_OS_UNIX
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

KeeperLock::Claim KeeperLock::claim(const QString& gameFile, quint64 keeper)
{
    release();
    const QByteArray name = QFile::encodeName(path(gameFile, keeper));
    // A game that lets go removes the file first, so the one locked here may be gone from the
    // name by the time the lock is had: nobody's lock then, and the name is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Never through a link, never blocking on a FIFO by that name.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                              0644);
        if (fd < 0)
            return Claim::Unavailable;
        struct stat locked;
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            return Claim::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Claim::HeldByAGame : Claim::Unavailable;
        }
        struct stat now;
        if (::lstat(name.constData(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) {
            fd_ = fd;
            name_ = name;
            return Claim::Taken;
        }
        ::close(fd);
    }
    return Claim::Unavailable;
}

bool KeeperLock::held() const
{
    return fd_ >= 0;
}

void KeeperLock::release()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so no game takes the file for a free lock in between.
    ::unlink(name_.constData());
    ::close(fd_);
    fd_ = -1;
}

#else
#include <QLockFile>

KeeperLock::Claim KeeperLock::claim(const QString& gameFile, quint64 keeper)
{
    release();
    auto lock = std::make_unique<QLockFile>(path(gameFile, keeper));
    // Stale only when its holder is gone, however long a game has held it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return Claim::Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? Claim::HeldByAGame : Claim::Unavailable;
}

bool KeeperLock::held() const
{
    return lock_ != nullptr;
}

void KeeperLock::release()
{
    lock_.reset();
}

#endif
