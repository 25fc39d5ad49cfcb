/*
 * Decides which folder holds the data files and builds their full paths. A folder given by name
 * comes first; otherwise the install marker picks between the per-user folder and the program's
 * own. The chosen folder is made if needed, its tidied path is kept, and file names are joined to
 * it on request.
 */
#include "records/DataFolder.h"

#include "records/MakeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// From the install rules: the AppStream file's path relative to the executable's folder.
#ifndef BIMBULA_INSTALLED_MARKER
#error "BIMBULA_INSTALLED_MARKER must name the AppStream file relative to the executable's folder"
#endif

// cleanPath resolves dots and drops a closing slash, so saves/../data/ is kept as data.
DataFolder::DataFolder(const QString& path) : path_(QDir::cleanPath(path)) {}

DataFolder DataFolder::forThisProgram(const QString& named)
{
    const QString path = choosePath(named, QCoreApplication::applicationDirPath(),
                                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // A folder that cannot be made is told, with why, when a file is saved.
    makeFolder(path);
    return DataFolder(path);
}

QString DataFolder::choosePath(const QString& named, const QString& programFolder, const QString& perUserFolder)
{
    // A relative name is resolved against the current directory here, so a later change of
    // directory does not move the files.
    if (!named.isEmpty())
        return QFileInfo(named).absoluteFilePath();
    return isInstalled(programFolder) ? perUserFolder : programFolder;
}

bool DataFolder::isInstalled(const QString& programFolder)
{
    return QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral(BIMBULA_INSTALLED_MARKER)));
}

QString DataFolder::hallOfFameFile() const
{
    return QDir(path_).filePath(QLatin1String(HallOfFameFileName));
}

QString DataFolder::settingsFile() const
{
    return QDir(path_).filePath(QLatin1String(SettingsFileName));
}

QString DataFolder::gameInPlayFile() const
{
    return QDir(path_).filePath(QLatin1String(GameInPlayFileName));
}
