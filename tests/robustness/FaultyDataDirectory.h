/*
 * Sets up a temporary program directory in which saving fails, or works only in place.
 * Construction keeps a fixed order: make the directory, mount the small disk if one is wanted,
 * write the old files, then bring the fault into force, changing the user last. A step that fails
 * is told through unavailable(), which a test reads before it relies on the fault. lift() takes
 * the fault away but keeps the files, so a test can compare them or save again.
 */
#pragma once

#include "RunAsNobody.h"
#include "SmallTmpfs.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// ReadOnlyDirectory makes the files read-only too; ReadOnlyDirectoryWritableFiles leaves them
// writable by everyone, as a folder the player may not add to but whose files are theirs.
enum class Fault { ReadOnlyDirectory, ReadOnlyFiles, FullDisk, ReadOnlyDirectoryWritableFiles };

// A program directory holding the given old files, with one fault in force
// from construction until lift() or the end of scope.
class FaultyDataDirectory {
public:
    FaultyDataDirectory(Fault fault, const QMap<QString, QByteArray>& oldFiles) : fault_(fault)
    {
        // Open to all, so that "nobody" can reach the directory inside.
        QFile::setPermissions(base_.path(), ReadAndEnterForAll | QFile::WriteOwner);
        dir_.setPath(base_.filePath(QStringLiteral("program")));
        if (!dir_.mkpath(QStringLiteral("."))) {
            unavailable_ = QStringLiteral("cannot make %1").arg(dir_.path());
            return;
        }
        // Mounted before the old files are written, since a later mount would hide them.
        if (fault == Fault::FullDisk) {
            disk_ = std::make_unique<SmallTmpfs>(dir_.path());
            if (!disk_->mounted()) {
                unavailable_ = disk_->failure();
                return;
            }
        }
        for (auto file = oldFiles.cbegin(); file != oldFiles.cend(); ++file) {
            if (!writeFile(dir_.filePath(file.key()), file.value())) {
                unavailable_ = QStringLiteral("cannot write %1").arg(file.key());
                return;
            }
        }
        // Permissions are set before the change of user, because only a file's owner or root may
        // change them.
        switch (fault) {
        case Fault::ReadOnlyDirectory:
            QFile::setPermissions(dir_.path(), ReadAndEnterForAll);
            runAsNobody();
            break;
        case Fault::ReadOnlyFiles:
            QFile::setPermissions(dir_.path(), ReadAndEnterForAll | WriteAll);
            setFilePermissions(FileReadOnly);
            runAsNobody();
            break;
        case Fault::FullDisk:
            // Comes after the old files, so those are whole and only later writes run out of room.
            if (!SmallTmpfs::fillUp(dir_.filePath(FillerName)))
                unavailable_ = QStringLiteral("the small disk did not fill up");
            break;
        case Fault::ReadOnlyDirectoryWritableFiles:
            setFilePermissions(FileReadOnly | WriteAll);
            QFile::setPermissions(dir_.path(), ReadAndEnterForAll);
            runAsNobody();
            break;
        }
    }

    ~FaultyDataDirectory() { lift(); }

    FaultyDataDirectory(const FaultyDataDirectory&) = delete;
    FaultyDataDirectory& operator=(const FaultyDataDirectory&) = delete;

    // Empty when the fault is in force, otherwise why it could not be made.
    QString unavailable() const { return unavailable_; }

    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Everything in the directory but the file that fills the disk.
    QStringList fileNames() const
    {
        // Hidden and special files are listed too, so a temporary that a save left behind shows
        // up.
        QStringList names = dir_.entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeOne(QString::fromLatin1(FillerName));
        return names;
    }

    // Runs again from the destructor after a test has called it; setting the same permissions or
    // removing a filler already gone changes nothing. The small disk stays mounted until disk_ is
    // destroyed.
    void lift()
    {
        // The former user must be back before the permissions below can be changed.
        nobody_.reset();
        switch (fault_) {
        case Fault::ReadOnlyDirectory:
        case Fault::ReadOnlyFiles:
        case Fault::ReadOnlyDirectoryWritableFiles:
            QFile::setPermissions(dir_.path(), ReadAndEnterForAll | QFile::WriteOwner);
            setFilePermissions(FileReadWrite);
            break;
        case Fault::FullDisk:
            QFile::remove(dir_.filePath(FillerName));
            break;
        }
    }

private:
    static constexpr char FillerName[] = "filler";
    // 0555 in octal, and 0777 together with WriteAll.
    static constexpr QFile::Permissions ReadAndEnterForAll = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    static constexpr QFile::Permissions WriteAll = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // 0444 in octal: 0666 together with WriteAll, 0644 with the owner's write bit alone.
    static constexpr QFile::Permissions FileReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    static constexpr QFile::Permissions FileReadWrite = FileReadOnly | QFile::WriteOwner;

    void setFilePermissions(QFile::Permissions permissions)
    {
        for (const QString& name : fileNames())
            QFile::setPermissions(dir_.filePath(name), permissions);
    }

    void runAsNobody()
    {
        nobody_.emplace();
        if (!nobody_->permissionsApply())
            unavailable_ = QStringLiteral("root cannot become nobody here, so permission bits do not bite");
    }

    Fault fault_;
    // Members are destroyed last to first, so the order here matters: the user is changed back,
    // then the disk is unmounted, and only then does base_ remove its folder.
    QTemporaryDir base_;
    QDir dir_;
    std::unique_ptr<SmallTmpfs> disk_;
    std::optional<RunAsNobody> nobody_;
    QString unavailable_;
};
