#include "records/SettingsFile.h"

#include "records/ReadFile.h"
#include "records/ReplaceFile.h"
#include "records/SaveLock.h"

#include <QtEndian>

#include <array>

namespace {

constexpr int WordSize = 2;
constexpr int WordCount = SettingsFileSize / WordSize;
using Words = std::array<quint16, WordCount>;

// The switches in file order; the gift rarity and the two exclusions follow them.
constexpr bool Settings::*Switches[] = {
    &Settings::background,       &Settings::hallOfFameOnTop, &Settings::soundEffects,
    &Settings::blinkWarning,     &Settings::statusBar,       &Settings::stepSound,
    &Settings::jumpSound,        &Settings::hallOfFameSound, &Settings::skipSound,
    &Settings::giftArrivalSound, &Settings::goodGiftSound,   &Settings::badGiftSound,
};
constexpr int GiftRarityWord = std::size(Switches);
constexpr int NoChoiceGiftWord = GiftRarityWord + 1;
constexpr int NoCrateWord = GiftRarityWord + 2;
constexpr int GameNumberWord = GiftRarityWord + 3;
static_assert(GameNumberWord == WordCount - 1);

Words toWords(const StoredSettings& stored)
{
    Words words{};
    for (int k = 0; k < GiftRarityWord; ++k)
        words[k] = stored.settings.*Switches[k] ? 1 : 0;
    words[GiftRarityWord] = stored.settings.giftRarity;
    words[NoChoiceGiftWord] = stored.settings.noChoiceGift ? 1 : 0;
    words[NoCrateWord] = stored.settings.noCrate ? 1 : 0;
    words[GameNumberWord] = stored.gameNumber;
    return words;
}

bool switchOn(quint16 word)
{
    return (word & 0xFF) != 0;
}

StoredSettings fromWords(const Words& words)
{
    StoredSettings stored;
    for (int k = 0; k < GiftRarityWord; ++k)
        stored.settings.*Switches[k] = switchOn(words[k]);
    stored.settings.giftRarity = words[GiftRarityWord];
    stored.settings.noChoiceGift = switchOn(words[NoChoiceGiftWord]);
    stored.settings.noCrate = switchOn(words[NoCrateWord]);
    stored.gameNumber = words[GameNumberWord];
    return stored;
}

} // namespace

QByteArray encodeSettingsFile(const StoredSettings& stored)
{
    const Words words = toWords(stored);
    QByteArray bytes(SettingsFileSize, '\0');
    for (int k = 0; k < WordCount; ++k)
        qToLittleEndian(words[k], bytes.data() + WordSize * k);
    return bytes;
}

StoredSettings decodeSettingsFile(const QByteArray& bytes)
{
    Words words = toWords({Settings::defaults(), 0});
    const int wordsRead = int(std::min<qsizetype>(bytes.size(), SettingsFileSize) / WordSize);
    for (int k = 0; k < wordsRead; ++k)
        words[k] = qFromLittleEndian<quint16>(bytes.constData() + WordSize * k);
    return fromWords(words);
}

std::optional<StoredSettings> readSettingsFile(const QString& path)
{
    const ReadResult read = readRegularFile(path, SettingsFileSize);
    if (read.outcome != ReadResult::Read)
        return std::nullopt;
    return decodeSettingsFile(read.bytes);
}

SettingsSave writeSettingsFile(const QString& path, const StoredSettings& stored, int* error)
{
    // Under the lock, a game that starts meanwhile does not take the temporary for a stale one.
    const SaveLock lock(SaveLock::folderOf(path));
    const ReplaceResult result = replaceFile(path, encodeSettingsFile(stored));
    if (error)
        *error = result.error;
    switch (result.outcome) {
    case ReplaceResult::Replaced:
        return SettingsSave::Saved;
    case ReplaceResult::CannotCreate:
        return SettingsSave::CannotCreate;
    case ReplaceResult::WriteFailed:
        break;
    }
    return SettingsSave::WriteFailed;
}
