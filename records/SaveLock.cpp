#include "records/SaveLock.h"

#include "records/ReplaceFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <thread>

namespace {

// QLockFile never takes a lock file from a live holder, which keeps its flock() on it, however
// old the file is. Older than this, a lock file whose holder is gone is stale even when it is
// empty, as a save killed just after making it leaves it (a few kills in a hundred).
constexpr std::chrono::milliseconds StaleAfter{250};
constexpr std::chrono::milliseconds RetryEvery{25};

// QLockFile reads a lock file it finds, which would block on a FIFO; only a regular file or
// nothing at all is left to it.
bool freeForALockFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? false : !info.exists() || info.isFile();
}

// To remove a stale lock file QLockFile takes "<name>.rmlock", and "<name>.rmlock.rmlock" to
// remove a stale one of those; a save killed meanwhile leaves them behind, and one left empty
// would hold up every later save for half a minute. They go deepest first, each only where no
// live game holds it, and only once older than olderThan: a live game flock()s one just after
// making it. False when one of them is something else than a file.
bool clearRemovalLocks(const QString& name, std::chrono::milliseconds olderThan = StaleAfter)
{
    // Kills at the right moments leave a level with none above it, so each is looked at.
    constexpr int Deepest = 6;
    QStringList chain;
    QString level = name;
    for (int depth = 1; depth <= Deepest; ++depth) {
        level += QStringLiteral(".rmlock");
        const QFileInfo info(level);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (!freeForALockFile(level))
            return false;
        chain.prepend(level);
    }
    for (const QString& leftover : chain) {
        const qint64 age = QFileInfo(leftover).lastModified().msecsTo(QDateTime::currentDateTime());
        if (age >= olderThan.count())
            QLockFile(leftover).removeStaleLockFile();
    }
    return true;
}

}  // namespace

SaveLock::SaveLock(const QString& folder, std::chrono::milliseconds wait)
{
    const QString name = QDir(folder).filePath(QLatin1String(SaveLockName));
    auto lock = std::make_unique<QLockFile>(name);
    lock->setStaleLockTime(StaleAfter);
    const QDeadlineTimer deadline(wait);
    // The removal locks are looked at on every try: one left by a kill a moment ago turns
    // stale while this waits.
    while (freeForALockFile(name) && clearRemovalLocks(name)) {
        if (lock->tryLock(std::chrono::milliseconds(0))) {
            lock_ = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError || deadline.hasExpired())
            return;
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(RetryEvery, deadline.remainingTimeAsDuration()));
    }
}

SaveLock::~SaveLock() = default;

QString SaveLock::folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

void removeStaleTemporaries(const QString& folder, const QStringList& fileNames)
{
    const SaveLock lock(folder);
    if (!lock.held())
        return;
    // With the lock held, no game is about to take a removal lock for good.
    clearRemovalLocks(QDir(folder).filePath(QLatin1String(SaveLockName)), std::chrono::milliseconds(0));
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (std::none_of(fileNames.begin(), fileNames.end(),
                         [&name](const QString& file) { return isReplacementTemporary(name, file); }))
            continue;
        // Never a folder, a link or a FIFO by such a name: the replacement makes none of them.
        const QFileInfo info(dir.filePath(name));
        if (info.isFile() && !info.isSymLink())
            QFile::remove(info.filePath());
    }
}
