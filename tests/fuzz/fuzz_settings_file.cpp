// Any bytes at all read without harm: every whole word the file holds is
// taken as stored, a switch by its low byte, the rest keep their defaults,
// and written back every word is as read, with the switches as 0 or 1.

#include "FuzzCheck.h"

#include "records/DataFolder.h"
#include "records/SettingsFile.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int WordCount = SettingsFileSize / 2;

// The switches in file order: words 0..11, then 13 and 14.
constexpr bool Settings::*Switches[] = {
    &Settings::background, &Settings::hallOfFameOnTop,  &Settings::soundEffects,  &Settings::blinkWarning,
    &Settings::statusBar,  &Settings::stepSound,        &Settings::jumpSound,     &Settings::hallOfFameSound,
    &Settings::skipSound,  &Settings::giftArrivalSound, &Settings::goodGiftSound, &Settings::badGiftSound,
};
constexpr int GiftRarityWord = 12;
constexpr int NoChoiceGiftWord = 13;
constexpr int NoCrateWord = 14;
constexpr int GameNumberWord = 15;

// What a file too short to hold a word gives for it.
constexpr quint16 DefaultWords[WordCount] = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0};

bool on(quint16 word)
{
    return (word & 0xFF) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const std::optional<StoredSettings> read = readSettingsFile(writeScratchFile(SettingsFileName, bytes));
    FUZZ_REQUIRE(read.has_value());
    FUZZ_REQUIRE(decodeSettingsFile(bytes) == *read);

    const int whole = int(std::min<size_t>(size / 2, WordCount));
    quint16 words[WordCount];
    for (int k = 0; k < WordCount; ++k)
        words[k] = k < whole ? qFromLittleEndian<quint16>(data + 2 * k) : DefaultWords[k];

    const Settings& s = read->settings;
    for (int k = 0; k < GiftRarityWord; ++k)
        FUZZ_REQUIRE(s.*Switches[k] == on(words[k]));
    FUZZ_REQUIRE(s.giftRarity == words[GiftRarityWord]);
    FUZZ_REQUIRE(s.noChoiceGift == on(words[NoChoiceGiftWord]));
    FUZZ_REQUIRE(s.noCrate == on(words[NoCrateWord]));
    FUZZ_REQUIRE(read->gameNumber == words[GameNumberWord]);

    const QByteArray written = encodeSettingsFile(*read);
    FUZZ_REQUIRE(written.size() == SettingsFileSize);
    for (int k = 0; k < WordCount; ++k) {
        const bool isSwitch = k != GiftRarityWord && k != GameNumberWord;
        const quint16 expected = isSwitch ? quint16(on(words[k]) ? 1 : 0) : words[k];
        FUZZ_REQUIRE(qFromLittleEndian<quint16>(written.constData() + 2 * k) == expected);
    }
    FUZZ_REQUIRE(decodeSettingsFile(written) == *read);
    return 0;
}
