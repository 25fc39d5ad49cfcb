#pragma once

#include "records/ProgramDir.h"

#include <QByteArray>
#include <QString>
#include <array>

inline constexpr char SettingsFileName[] = "settings.dat";

// File order: word k is at offset 2 * k.
enum SettingsWord { SetBackground, SetHallOnTop, SetSoundFx, SetBlinkWarning, SetStatusBar,
                    SndStep, SndJump, SndTop, SndSkip, SndGiftArrive, SndGoodGift, SndBadGift,
                    GiftRarity, NoChoiceGift, NoCrate, GameNumberWord };

inline constexpr int SettingsWordCount = GameNumberWord + 1;
using SettingsWords = std::array<quint16, SettingsWordCount>;

// Everything on but the stay-on-top hall of fame and the two gift
// exclusions, gifts as often as possible, no games counted.
SettingsWords defaultSettingsWords();

struct SettingsRead {
    bool opened = false;
    int wordsRead = 0;
    SettingsWords words{};
};

// Words the file does not hold (a short or missing file) take their defaults.
SettingsRead readSettingsFile(const QString& path);

// 32 bytes, little-endian.
QByteArray encodeSettings(const SettingsWords& words);

enum class SettingsSave { Saved, CannotCreate, WriteFailed };

// Replaces the file in one step: on either failure the old file is untouched.
SettingsSave writeSettingsFile(const QString& path, const SettingsWords& words);

// A stored switch is on when its low byte is non-zero.
bool settingOn(quint16 word);
