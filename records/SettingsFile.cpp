/*
 * Converts the settings and game count to and from a fixed array of words, and loads and saves
 * that array as a file. Encoding and decoding both go through Words, whose layout the index
 * constants below fix. Loading reads without the lock and takes it only for an overlong file;
 * saving holds it from the read to the replacement, since the new count is built on the one in the
 * file.
 */
#include "records/SettingsFile.h"

#include "records/ReadFile.h"
#include "records/ReplaceFile.h"
#include "records/SaveLock.h"
#include "records/SetAside.h"

#include <QtEndian>

#include <array>

namespace {

constexpr int WordSize = 2;
constexpr int WordCount = SettingsFileSize / WordSize;
using Words = std::array<quint16, WordCount>;

// The switches in file order; the gift rarity and the two exclusions follow them.
constexpr bool Settings::*Switches[] = {
    &Settings::background, &Settings::hallOfFameOnTop,  &Settings::soundEffects,  &Settings::blinkWarning,
    &Settings::statusBar,  &Settings::stepSound,        &Settings::jumpSound,     &Settings::hallOfFameSound,
    &Settings::skipSound,  &Settings::giftArrivalSound, &Settings::goodGiftSound, &Settings::badGiftSound,
};
// The twelve switches fill words 0 to 11, so the rarity is word 12, the exclusions 13 and 14, and
// the game number 15. Reordering Switches would change the meaning of existing files.
constexpr int GiftRarityWord = std::size(Switches);
constexpr int NoChoiceGiftWord = GiftRarityWord + 1;
constexpr int NoCrateWord = GiftRarityWord + 2;
constexpr int GameNumberWord = GiftRarityWord + 3;
// A switch added without changing SettingsFileSize stops the build here.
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
    // 0x0002 is on, while 0x0100 is off because its low byte is 0.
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

}  // namespace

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
    // Defaults go in first, with a game number of 0, so words beyond a short file's end keep them.
    Words words = toWords({Settings::defaults(), 0});
    // Five bytes give two words and the odd byte is dropped; 40 bytes are capped at 32, giving
    // sixteen.
    const int wordsRead = int(std::min<qsizetype>(bytes.size(), SettingsFileSize) / WordSize);
    for (int k = 0; k < wordsRead; ++k)
        words[k] = qFromLittleEndian<quint16>(bytes.constData() + WordSize * k);
    return fromWords(words);
}

namespace {

// The file, with a byte to spare: one that holds more is no settings file of this game's.
ReadResult readWords(const QString& path)
{
    return readRegularFile(path, SettingsFileSize + 1);
}

bool tooLong(const ReadResult& read)
{
    return read.outcome == ReadResult::Read && read.bytes.size() > SettingsFileSize;
}

FileResult failure(FileProblem::Step step, const QString& path, int error)
{
    return {FileProblem{step, DataFile::SettingsFile, path, error, 0, {}}, {}};
}

}  // namespace

std::optional<StoredSettings> readSettingsFile(const QString& path)
{
    // Takes no lock and moves nothing, unlike loadSettingsFile.
    const ReadResult read = readRegularFile(path, SettingsFileSize);
    if (read.outcome != ReadResult::Read)
        return std::nullopt;
    return decodeSettingsFile(read.bytes);
}

SettingsLoad loadSettingsFile(const QString& path, QDate today)
{
    ReadResult read = readWords(path);
    SettingsLoad load;
    if (tooLong(read)) {
        // Another game on the folder may be saving, or moving it aside, right now.
        const SaveLock lock(SaveLock::folderOf(path));
        // The first read may be out of date by the time the lock is had, so this second one
        // decides.
        read = readWords(path);
        load.result = setAsideWhenTooLong(path, DataFile::SettingsFile, SettingsFileSize, read, today);
        lock.addProblemTo(load.result);
        if (!load.result.ok())
            return load;
    }
    if (read.outcome == ReadResult::Read)
        load.stored = decodeSettingsFile(read.bytes);
    return load;
}

SettingsSave writeSettingsFile(const QString& path, const StoredSettings& stored, int* error)
{
    // Under the lock, a game that starts meanwhile does not take the temporary for a stale one.
    const SaveLock lock(SaveLock::folderOf(path));
    const ReplaceResult result = replaceFile(path, encodeSettingsFile(stored));
    // Written on success too, not just on failure.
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

FileResult saveSettingsFile(const QString& path, const StoredSettings& stored, quint16 newGames, QDate today)
{
    const SaveLock lock(SaveLock::folderOf(path));
    // Reading under the lock keeps another game that holds it in turn from adding to the same old
    // count, which would lose games.
    ReadResult read = readWords(path);
    FileResult result = setAsideWhenTooLong(path, DataFile::SettingsFile, SettingsFileSize, read, today);
    lock.addProblemTo(result);
    // An overlong file that could not be moved is still at path, so nothing is written.
    if (!result.ok())
        return result;
    // Settings that are there but cannot be read are not written over: the count in them would go.
    if (read.outcome == ReadResult::CannotOpen || read.outcome == ReadResult::ReadFailed) {
        // failure() starts with no notices, so those gathered so far, such as the lock's, are
        // carried over.
        FileResult refused = failure(FileProblem::Step::Create, path, read.error);
        refused.notices = result.notices;
        return refused;
    }
    StoredSettings saved = stored;
    // With 120 in the file and 3 new games, 123 is saved, whatever count stored holds. The cast
    // wraps the sum at 65536.
    if (read.outcome == ReadResult::Read)
        saved.gameNumber = quint16(decodeSettingsFile(read.bytes).gameNumber + newGames);
    const ReplaceResult replaced = replaceFile(path, encodeSettingsFile(saved));
    if (replaced.outcome != ReplaceResult::Replaced) {
        const auto step = replaced.outcome == ReplaceResult::CannotCreate ? FileProblem::Step::Create
                                                                          : FileProblem::Step::Save;
        // Only the problem is assigned, so the notices already in result survive.
        result.problem = failure(step, path, replaced.error).problem;
    }
    return result;
}
