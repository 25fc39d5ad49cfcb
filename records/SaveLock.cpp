#include "records/SaveLock.h"

#include "records/ReplaceFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

// QLockFile never takes a lock file from a live holder, which keeps its flock() on it, however
// old the file is. Older than this, a lock file whose holder is gone is stale even when it is
// empty, as a save killed just after making it leaves it (a few kills in a hundred).
constexpr std::chrono::milliseconds StaleAfter{250};
constexpr std::chrono::milliseconds RetryEvery{4};
// How deep the removal locks of removal locks go that a kill may leave.
constexpr int RemovalLockLevels = 6;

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
    QStringList chain;
    QString level = name;
    for (int depth = 1; depth <= RemovalLockLevels; ++depth) {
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

// A removal lock is left: a save is removing the lock file, or was killed doing so a moment
// ago, and its removal lock turns stale soon. Either way the lock file is no stranger's.
bool removalUnderWay(const QString& name)
{
    QString level = name;
    for (int depth = 1; depth <= RemovalLockLevels; ++depth) {
        level += QStringLiteral(".rmlock");
        if (QFileInfo::exists(level))
            return true;
    }
    return false;
}

qint64 ageInMs(const QString& path)
{
    return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
}

// The lock file names a live process on this machine, as a game's does while it saves. One on
// another machine (a shared folder) is taken at its word.
bool heldByAGame(const QLockFile& lock)
{
    qint64 pid = 0;
    QString hostName, appName;
    if (!lock.getLockInfo(&pid, &hostName, &appName) || pid <= 0)
        return false;
    if (!hostName.isEmpty() && hostName != QSysInfo::machineHostName())
        return true;
#ifdef Q_OS_UNIX
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    return true;
#endif
}

}  // namespace

SaveLock::SaveLock(const QString& folder, std::chrono::milliseconds wait)
{
    const QString name = QDir(folder).filePath(QLatin1String(SaveLockName));
    auto lock = std::make_unique<QLockFile>(name);
    lock->setStaleLockTime(StaleAfter);
    const QDeadlineTimer deadline(wait);
    QDeadlineTimer strangerDeadline(QDeadlineTimer::Forever);
    // The removal locks are looked at on every try: one left by a kill a moment ago turns
    // stale while this waits.
    while (freeForALockFile(name) && clearRemovalLocks(name)) {
        if (lock->tryLock(std::chrono::milliseconds(0))) {
            lock_ = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return;
        // A lock file no live game wrote, old enough to be stale, that QLockFile still could not
        // take: something keeps its flock(), and may keep it for good.
        const bool stranger = !heldByAGame(*lock) && ageInMs(name) >= StaleAfter.count() && !removalUnderWay(name);
        if (!stranger)
            strangerDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
        else if (strangerDeadline.isForever())
            strangerDeadline = QDeadlineTimer(StrangerWait);
        if (deadline.hasExpired() || strangerDeadline.hasExpired()) {
            problem_ = FileProblem{FileProblem::Step::Locked, DataFile::SaveLockFile, name, 0, 0, {}};
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(RetryEvery, deadline.remainingTimeAsDuration()));
    }
}

SaveLock::~SaveLock() = default;

void SaveLock::addProblemTo(FileResult& result) const
{
    if (problem_)
        result.notices.prepend(*problem_);
}

QString SaveLock::folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

FileResult removeStaleTemporaries(const QString& folder, const QStringList& fileNames)
{
    const SaveLock lock(folder);
    FileResult result;
    lock.addProblemTo(result);
    if (!lock.held())
        return result;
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
    return result;
}
