#pragma once

#include <QString>

inline constexpr char HallOfFameFileName[] = "HISCORE.DAT";
inline constexpr char SettingsFileName[] = "settings.dat";

// The folder that holds the game's two data files.
class DataFolder {
public:
    explicit DataFolder(const QString& path);

    // The folder of the running executable.
    static DataFolder besideProgram();

    QString path() const { return path_; }
    QString hallOfFameFile() const;
    QString settingsFile() const;

private:
    QString path_;
};
