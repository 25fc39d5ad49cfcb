#pragma once

#include "records/FileError.h"
#include "records/Settings.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// What settings.dat holds: the options and the number of games played.
struct StoredSettings {
    Settings settings;
    quint16 gameNumber = 0;
    bool operator==(const StoredSettings&) const = default;
};

inline constexpr int SettingsFileSize = 32;

// Sixteen little-endian words: the fifteen options in the dialog's order (switches as 0 or 1,
// the gift rarity as it is), then the game number.
QByteArray encodeSettingsFile(const StoredSettings& stored);

// A switch is on when the low byte of its word is not 0. Words the bytes do not hold (a
// short file) take their defaults; bytes after the sixteenth word are ignored.
StoredSettings decodeSettingsFile(const QByteArray& bytes);

// Nothing when the file cannot be read; anything that is not a regular file
// (a folder, a FIFO, a device) is never opened.
std::optional<StoredSettings> readSettingsFile(const QString& path);

// What the game reads at its start: nothing when the file is missing or cannot be read, as
// readSettingsFile. A file longer than sixteen words is no settings file of this game's: it is
// set aside (setAside), told in the result, and the game goes on as without a file.
struct SettingsLoad {
    std::optional<StoredSettings> stored;
    FileResult result;
};
SettingsLoad loadSettingsFile(const QString& path, QDate today);

// CannotCreate: the file could not be made or opened at all; WriteFailed: writing it failed
// (a full disk, an I/O error).
enum class SettingsSave { Saved, CannotCreate, WriteFailed };

// Replaces the file in one step, under the folder's lock: on either failure the old file is
// untouched. error, when given, gets why it failed: an errno value, or one of FileError.h's.
SettingsSave writeSettingsFile(const QString& path, const StoredSettings& stored, int* error = nullptr);

// The game's save, under the folder's lock. The settings are stored's: of two games saving, the
// last one's stay. The count of games is the file's as it is now with newGames added, the games
// this one has played since its last save, so two games on one folder count every game; without
// a file, stored's own count. A file that is there but cannot be read is not written over (a
// Create problem with the reason), one longer than sixteen words is set aside first. A Create
// problem: the file could not be made or opened at all; Save: writing it failed.
FileResult saveSettingsFile(const QString& path, const StoredSettings& stored, quint16 newGames, QDate today);
