#pragma once

#include "records/FileError.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QLockFile;

// The lock file a save holds in the data folder.
inline constexpr char SaveLockName[] = "bimbula.lock";

// Held while a save reads and replaces a data file, so two games on one folder take turns and
// neither writes over what the other has just saved. A game holds it for the few milliseconds
// of a save, and another game waits for it. Whatever else holds it (a lock file no game wrote)
// is not waited out. Where the folder cannot hold the lock file (read-only, full, something
// else by its name), something else holds it, or a game keeps it past the wait, the save goes on
// without it: a save that could be made is never refused for the lock's sake.
class SaveLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{5000};
    // How long a stale-looking lock file that still cannot be taken is given before it counts
    // as another program's: a game may be removing it that moment.
    static constexpr std::chrono::milliseconds StrangerWait{16};

    explicit SaveLock(const QString& folder, std::chrono::milliseconds wait = DefaultWait);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return lock_ != nullptr; }
    // For the player, when the folder holds a lock file but the lock could not be had: a
    // Locked problem. None when it is held, or when there can be no lock file there.
    std::optional<FileProblem> problem() const { return problem_; }
    // That problem, first among the result's notices.
    void addProblemTo(FileResult& result) const;

    // The folder that holds path: the lock for a file's save. A link's own folder, not its target's.
    static QString folderOf(const QString& path);

private:
    std::unique_ptr<QLockFile> lock_;
    std::optional<FileProblem> problem_;
};

// Removes what saves killed between writing and renaming left in folder: the temporary files
// of the given files (isReplacementTemporary), and only regular files among them, and what the
// lock itself left. It takes the lock first and does nothing without it, so a temporary
// another game is writing stays; the lock's problem, if any, is the result's notice.
FileResult removeStaleTemporaries(const QString& folder, const QStringList& fileNames);
