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

// Nothing when the file cannot be opened.
std::optional<StoredSettings> readSettingsFile(const QString& path);

enum class SettingsSave { Saved, CannotCreate, WriteFailed };

// Replaces the file in one step: on either failure the old file is untouched.
SettingsSave writeSettingsFile(const QString& path, const StoredSettings& stored);
