#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QLockFile;

// The lock a running game holds on the game in play it keeps: "<file>.<keeper>.lock" beside the
// file, the keeper id in 16 hex digits. It is held for as long as the game runs (an flock() on
// POSIX), and the system lets go of it however the game ends, a kill or a power cut included:
// a kept game whose keeper's lock is free belongs to no running game.
class KeeperLock {
public:
    enum class Claim {
        Taken,        // this game holds it now
        HeldByAGame,  // a running game holds it
        Unavailable,  // no lock can be made there (a read-only folder, something else by its name)
    };

    KeeperLock();
    ~KeeperLock();  // releases it
    KeeperLock(const KeeperLock&) = delete;
    KeeperLock& operator=(const KeeperLock&) = delete;

    // Lets go of a lock held before.
    Claim claim(const QString& gameFile, quint64 keeper);
    bool held() const;
    // Removes the lock file and lets go of it.
    void release();

    static QString path(const QString& gameFile, quint64 keeper);
    // Whether name is the name of a keeper lock of the file named fileName.
    static bool isLockName(const QString& name, const QString& fileName);

private:
#ifdef Q_OS_UNIX
    int fd_ = -1;
    QByteArray name_;
#else
    std::unique_ptr<QLockFile> lock_;
#endif
};

// Removes the keeper locks of gameFile that no running game holds: those of games that were
// killed, whose games were left to another. Only regular files by such a name are looked at.
void removeStaleKeeperLocks(const QString& gameFile);
