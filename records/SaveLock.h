#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QLockFile;

// The lock file a save holds in the data folder.
inline constexpr char SaveLockName[] = "bimbula.lock";

// Held while a save reads and replaces a data file, so two games on one folder take turns and
// neither writes over what the other has just saved. Where the folder cannot hold the lock file
// (read-only, full, something else by its name) or another game keeps it past the wait, the
// save goes on without it: a save that could be made is never refused for the lock's sake.
class SaveLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{5000};

    explicit SaveLock(const QString& folder, std::chrono::milliseconds wait = DefaultWait);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return lock_ != nullptr; }

    // The folder that holds path: the lock for a file's save. A link's own folder, not its target's.
    static QString folderOf(const QString& path);

private:
    std::unique_ptr<QLockFile> lock_;
};

// Removes what saves killed between writing and renaming left in folder: the temporary files
// of the given files (isReplacementTemporary), and only regular files among them, and what the
// lock itself left. It takes the lock first and does nothing without it, so a temporary
// another game is writing stays.
void removeStaleTemporaries(const QString& folder, const QStringList& fileNames);
