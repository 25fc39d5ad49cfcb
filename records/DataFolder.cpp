#include "records/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

DataFolder::DataFolder(const QString& path) : path_(QDir::cleanPath(path)) {}

DataFolder DataFolder::besideProgram()
{
    return DataFolder(QCoreApplication::applicationDirPath());
}

QString DataFolder::hallOfFameFile() const
{
    return QDir(path_).filePath(QLatin1String(HallOfFameFileName));
}

QString DataFolder::settingsFile() const
{
    return QDir(path_).filePath(QLatin1String(SettingsFileName));
}
