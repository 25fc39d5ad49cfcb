#pragma once

#include <QFileDevice>
#include <QList>
#include <QString>

#include <cerrno>
#include <optional>

// What stands at a data file's name when it is no file the game may use; errno values are
// positive, so these never clash with them.
inline constexpr int NotRegularFile = -1;  // a FIFO, a socket, a device
inline constexpr int LinkToNothing = -2;   // a link whose target does not exist

// The lock file stands beside the data files: every save holds it.
enum class DataFile { HallOfFameFile, SettingsFile, SaveLockFile, GameInPlayFile };

// A data file the game could not use, told to the player once the command that met it has
// left the game consistent. The words for it are the windows' business.
struct FileProblem {
    enum class Step {
        Create,      // the file could not be made or opened for writing at all
        Save,        // writing it failed: a full disk, an I/O error
        Open,        // something is there, but no file that can be read
        Read,        // opened, then reading failed
        Incomplete,  // shorter than its format; entriesFound says how much it held
        SetAside,    // longer than its format, so no file of this game's: moved to keptAs, or, when
                     // error says why it could not be, left where it is and never written over
        Locked,      // the save lock is held by something that does not let it go: saved without it
        Remove,      // it could not be removed
        // The game in play's file, set aside under a new name, path, so a new game can start
        // (error 0); where it could not be, path is the file itself and error says why.
        Damaged,  // its contents are no file of ours
        TooNew,   // a newer version's
    };
    Step step = Step::Open;
    DataFile file = DataFile::HallOfFameFile;
    QString path;
    int error = 0;  // an errno value, or one of the two above; 0 for Incomplete
    int entriesFound = 0;
    QString keptAs;  // SetAside: where the file went, beside where it was
    bool operator==(const FileProblem&) const = default;
};

// What the game's own file code met, where it went wrong.
struct FileResult {
    std::optional<FileProblem> problem;  // none when all went well
    QList<FileProblem> notices;          // for the player although the work was done
    bool ok() const { return !problem; }
};

// The errno value nearest to a QFile's failure, where the system's own is not at hand.
inline int systemError(const QFileDevice& file)
{
    switch (file.error()) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::PermissionsError:
        return EACCES;
    case QFileDevice::ResourceError:
        return ENOSPC;
    default:
        return EIO;
    }
}
