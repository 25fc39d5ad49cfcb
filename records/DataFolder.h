#pragma once

#include <QString>

inline constexpr char HallOfFameFileName[] = "HISCORE.DAT";
inline constexpr char SettingsFileName[] = "settings.dat";
inline constexpr char GameInPlayFileName[] = "game.dat";

// The folder that holds the game's data files.
class DataFolder {
public:
    explicit DataFolder(const QString& path);

    // Where the running game keeps its files (see choosePath), made when missing. The
    // per-user folder is named after the application, so its name must be set first.
    static DataFolder forThisProgram(const QString& named = {});

    // A folder named on the command line wins. An installed game never writes into its
    // installation, so it keeps its files in the per-user folder; any other (the build
    // folder, an unpacked copy) keeps them beside its executable, as it always has.
    static QString choosePath(const QString& named, const QString& programFolder, const QString& perUserFolder);

    // The executable sits in an install layout: the AppStream file that every installation
    // carries is where the install rules put it, relative to the executable's folder.
    static bool isInstalled(const QString& programFolder);

    QString path() const { return path_; }
    QString hallOfFameFile() const;
    QString settingsFile() const;
    QString gameInPlayFile() const;

private:
    QString path_;
};
