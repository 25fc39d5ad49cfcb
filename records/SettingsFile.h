#pragma once

#include "records/Settings.h"

#include <QByteArray>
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

// CannotCreate: the file could not be made or opened at all; WriteFailed: writing it failed
// (a full disk, an I/O error).
enum class SettingsSave { Saved, CannotCreate, WriteFailed };

// Replaces the file in one step, under the folder's lock: on either failure the old file is
// untouched. Of two games saving, the last one's settings stay. error, when given, gets why it
// failed: an errno value, or one of FileError.h's.
SettingsSave writeSettingsFile(const QString& path, const StoredSettings& stored, int* error = nullptr);
