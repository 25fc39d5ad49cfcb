/*
 * Checks the 32-byte settings file: how StoredSettings is turned into bytes and back, and how the
 * file is read and replaced on disk. The file is 16 words of two bytes, low byte first: switches
 * in words 0 to 11, 13 and 14, the gift rarity in word 12 and the game number in word 15. The byte
 * tests call encodeSettingsFile and decodeSettingsFile directly, while the disk tests go through
 * writeSettingsFile and readSettingsFile in a folder that init() renews for each test. Expected
 * bytes are mostly written out as hex, so an error made alike in encoding and decoding still
 * shows.
 */
#include "records/DataFolder.h"
#include "records/SettingsFile.h"

#include "RunAsNobody.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

// Allows StoredSettings as a column of test data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(StoredSettings)

// A failed comparison shows the words as the file would hold them.
char* toString(const StoredSettings& stored)
{
    // QCOMPARE finds this overload through the namespace of StoredSettings, so it cannot move into
    // the unnamed one below. QtTest frees the text with delete[], which is why it is copied with
    // qstrdup.
    return qstrdup(encodeSettingsFile(stored).toHex(' ').constData());
}

namespace {

// These are 15 words, 30 bytes: everything but the game number, which the tests append. The 03 00
// in word 12 is the default gift rarity.
const char DefaultFile[] = "01 00 00 00 01 00 01 00 01 00"
                           "01 00 01 00 01 00 01 00 01 00 01 00 01 00"
                           "03 00 00 00 00 00";

// Every word unlike its default: some switches on with a value other than 1,
// some off with only the high byte set.
const char UnlikeDefaultsFile[] = "00 01 02 00 00 00 00 FF 00 00"
                                  "00 00 00 02 00 00 00 00 00 10 00 00 00 00"
                                  "28 00 FF 00 01 01"
                                  "39 30";

StoredSettings defaultsAfterGames(quint16 games)
{
    // Settings::defaults() is not the same as Settings(), which has its switches off and a gift
    // rarity of 0.
    return {Settings::defaults(), games};
}

// What UnlikeDefaultsFile holds.
StoredSettings unlikeDefaults()
{
    // Starts with all switches off, so only those the file turns on are named. Words such as 00 01
    // and 00 FF have a zero low byte and count as off; 02 00, FF 00 and 01 01 count as on. The
    // last word, 39 30, is 0x3039, or 12345.
    Settings s;
    s.hallOfFameOnTop = true;
    s.giftRarity = 40;
    s.noChoiceGift = true;
    s.noCrate = true;
    return {s, 12345};
}

// Every switch on or every switch off; the gift rarity as given.
Settings everySwitch(bool on, quint16 giftRarity)
{
    Settings s;
    // A switch added to Settings has to be added here too, or the test with equal words will not
    // match.
    s.background = s.hallOfFameOnTop = s.soundEffects = s.blinkWarning = s.statusBar = on;
    s.stepSound = s.jumpSound = s.hallOfFameSound = s.skipSound = on;
    s.giftArrivalSound = s.goodGiftSound = s.badGiftSound = on;
    s.giftRarity = giftRarity;
    s.noChoiceGift = s.noCrate = on;
    return s;
}

StoredSettings only(bool Settings::*option)
{
    // Relies on the other switches being off and both numbers being 0, so that the encoded file
    // has a single word that is not zero.
    StoredSettings stored;
    stored.settings.*option = true;
    return stored;
}

// A file of zeros but for the word at index k.
QByteArray wordAt(int k, const char* hex)
{
    // Word k starts at byte 2 * k; word 12, for example, takes bytes 24 and 25. The hex must give
    // exactly two bytes, or the replacement would change the length of the file.
    QByteArray bytes(SettingsFileSize, '\0');
    bytes.replace(2 * k, 2, hexBytes(hex));
    return bytes;
}

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void encodedBytes_data();
    void encodedBytes();
    void eachOptionHasItsWord_data();
    void eachOptionHasItsWord();
    void savedSettingsReadBack();
    void missingFileCannotBeRead();
    void shortFileTakesDefaultsForTheRest_data();
    void shortFileTakesDefaultsForTheRest();
    void saveReplacesLongerFile();
    void switchIsOnWhenLowByteIsSet_data();
    void switchIsOnWhenLowByteIsSet();
    void readOnlyLocationCannotBeCreated();
    void writeFailureKeepsOldFile();

private:
    QString path() const { return DataFolder(dir_->path()).settingsFile(); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void SettingsFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void SettingsFileTest::encodedBytes_data()
{
    QTest::addColumn<StoredSettings>("stored");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("defaults") << defaultsAfterGames(0) << hexBytes(DefaultFile) + hexBytes("00 00");
    QTest::newRow("six games") << defaultsAfterGames(6) << hexBytes(DefaultFile) + hexBytes("06 00");
    // 0x1234 has two different bytes, so a swapped order would be noticed; with 0 or 6 games only
    // the place of the low byte is tested.
    QTest::newRow("low byte first") << defaultsAfterGames(0x1234) << hexBytes(DefaultFile) + hexBytes("34 12");
}

void SettingsFileTest::encodedBytes()
{
    QFETCH(StoredSettings, stored);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeSettingsFile(stored), bytes);
}

void SettingsFileTest::eachOptionHasItsWord_data()
{
    QTest::addColumn<StoredSettings>("stored");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("background") << only(&Settings::background) << wordAt(0, "01 00");
    QTest::newRow("hall of fame on top") << only(&Settings::hallOfFameOnTop) << wordAt(1, "01 00");
    QTest::newRow("sound effects") << only(&Settings::soundEffects) << wordAt(2, "01 00");
    QTest::newRow("blink warning") << only(&Settings::blinkWarning) << wordAt(3, "01 00");
    QTest::newRow("status bar") << only(&Settings::statusBar) << wordAt(4, "01 00");
    QTest::newRow("step sound") << only(&Settings::stepSound) << wordAt(5, "01 00");
    QTest::newRow("jump sound") << only(&Settings::jumpSound) << wordAt(6, "01 00");
    QTest::newRow("hall of fame sound") << only(&Settings::hallOfFameSound) << wordAt(7, "01 00");
    QTest::newRow("skip sound") << only(&Settings::skipSound) << wordAt(8, "01 00");
    QTest::newRow("gift arrival sound") << only(&Settings::giftArrivalSound) << wordAt(9, "01 00");
    QTest::newRow("good gift sound") << only(&Settings::goodGiftSound) << wordAt(10, "01 00");
    QTest::newRow("bad gift sound") << only(&Settings::badGiftSound) << wordAt(11, "01 00");
    StoredSettings rarity;
    // 40 is out of range, yet it has to pass through encoding and decoding unchanged: the file
    // functions do not correct it.
    rarity.settings.giftRarity = 40;
    QTest::newRow("gift rarity, out of range") << rarity << wordAt(12, "28 00");
    QTest::newRow("no choice gift") << only(&Settings::noChoiceGift) << wordAt(13, "01 00");
    QTest::newRow("no crate") << only(&Settings::noCrate) << wordAt(14, "01 00");
    QTest::newRow("game number") << StoredSettings{Settings(), 0x1234} << wordAt(15, "34 12");
}

void SettingsFileTest::eachOptionHasItsWord()
{
    QFETCH(StoredSettings, stored);
    QFETCH(QByteArray, bytes);
    // Both directions are checked against the same hex, so two options that had changed places in
    // both functions would still be caught.
    QCOMPARE(encodeSettingsFile(stored), bytes);
    QCOMPARE(decodeSettingsFile(bytes), stored);
}

void SettingsFileTest::savedSettingsReadBack()
{
    QCOMPARE(writeSettingsFile(path(), unlikeDefaults()), SettingsSave::Saved);
    // Compared with the encoding, not with UnlikeDefaultsFile: a switch that is on is written as
    // 01 00, while that file also has 02 00 and FF 00.
    QCOMPARE(readFile(path()), encodeSettingsFile(unlikeDefaults()));

    const std::optional<StoredSettings> read = readSettingsFile(path());
    QVERIFY(read.has_value());
    QCOMPARE(*read, unlikeDefaults());
}

// The caller decides what a game without its settings file plays with.
void SettingsFileTest::missingFileCannotBeRead()
{
    // No value is returned only because there is no file; an existing file of 0 bytes gives the
    // defaults, as the first row of the next test shows.
    QVERIFY(!readSettingsFile(path()).has_value());
}

void SettingsFileTest::shortFileTakesDefaultsForTheRest_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<StoredSettings>("expected");

    QTest::newRow("empty") << 0 << defaultsAfterGames(0);
    QTest::newRow("half a word") << 1 << defaultsAfterGames(0);
    // Ten bytes cover words 0 to 4, which replace the defaults even where they turn a switch off.
    // From the step sound on, the defaults remain.
    StoredSettings fiveWords = defaultsAfterGames(0);
    fiveWords.settings.background = false;
    fiveWords.settings.hallOfFameOnTop = true;
    fiveWords.settings.soundEffects = false;
    fiveWords.settings.blinkWarning = false;
    fiveWords.settings.statusBar = false;
    QTest::newRow("five words") << 10 << fiveWords;
    // Of the game number only its first byte, 39, is there. Half a word is not used, so the number
    // is 0, while the 15 words before it are read in full.
    QTest::newRow("one byte short") << 31 << StoredSettings{unlikeDefaults().settings, 0};
    QTest::newRow("whole file") << 32 << unlikeDefaults();
}

void SettingsFileTest::shortFileTakesDefaultsForTheRest()
{
    QFETCH(int, size);
    QFETCH(StoredSettings, expected);
    QVERIFY(writeFile(path(), hexBytes(UnlikeDefaultsFile).left(size)));

    const std::optional<StoredSettings> read = readSettingsFile(path());
    QVERIFY(read.has_value());
    QCOMPARE(*read, expected);
}

void SettingsFileTest::saveReplacesLongerFile()
{
    // The old file is 8 bytes longer than the 32 that are saved. Writing over it without
    // shortening it would leave those bytes at the end.
    QVERIFY(writeFile(path(), QByteArray(40, 'x')));
    QCOMPARE(writeSettingsFile(path(), defaultsAfterGames(0)), SettingsSave::Saved);
    QCOMPARE(readFile(path()), encodeSettingsFile(defaultsAfterGames(0)));
}

void SettingsFileTest::switchIsOnWhenLowByteIsSet_data()
{
    QTest::addColumn<quint16>("word");
    QTest::addColumn<bool>("on");
    QTest::newRow("0") << quint16(0) << false;
    QTest::newRow("1") << quint16(1) << true;
    QTest::newRow("low byte FF") << quint16(0x00FF) << true;
    // 0x0100 is not zero, but its low byte is, so the switches are off while the gift rarity and
    // the game number both become 256.
    QTest::newRow("only high byte") << quint16(0x0100) << false;
    QTest::newRow("both bytes") << quint16(0x0101) << true;
}

// Every word of the file holds the same value: each switch reads it by its
// low byte, the gift rarity and the game number keep it whole.
void SettingsFileTest::switchIsOnWhenLowByteIsSet()
{
    QFETCH(quint16, word);
    QFETCH(bool, on);
    // The loop fills 16 words, the last at bytes 30 and 31. The type of word, quint16, makes each
    // call write two bytes.
    QByteArray bytes(SettingsFileSize, '\0');
    for (int k = 0; k < SettingsFileSize / 2; ++k)
        qToLittleEndian(word, bytes.data() + 2 * k);
    // Without the outer parentheses the comma between the two braced values would split the macro
    // argument.
    QCOMPARE(decodeSettingsFile(bytes), (StoredSettings{everySwitch(on, word), word}));
}

void SettingsFileTest::readOnlyLocationCannotBeCreated()
{
    const QByteArray old = hexBytes(UnlikeDefaultsFile);
    QVERIFY(writeFile(path(), old));

    SettingsSave result;
    {
        ReadOnlyDirectory readOnly(dir_->path());
        RunAsNobody nobody;
        result = writeSettingsFile(path(), defaultsAfterGames(0));
    }
    // The file is already there, but a save must still be able to create a file in the folder, so
    // it fails before the old bytes are touched.
    QCOMPARE(result, SettingsSave::CannotCreate);
    QCOMPARE(readFile(path()), old);
}

void SettingsFileTest::writeFailureKeepsOldFile()
{
    const QByteArray old = hexBytes(UnlikeDefaultsFile);
    QVERIFY(writeFile(path(), old));

    SettingsSave result;
    {
        // 8 bytes are four of the 16 words, so the save fails while writing and not while
        // creating, which is why the result differs from that of the read-only folder.
        FileSizeLimit diskFull(8);
        if (!diskFull.active())
            QSKIP("no file size limit on this system");
        result = writeSettingsFile(path(), defaultsAfterGames(0));
    }
    QCOMPARE(result, SettingsSave::WriteFailed);
    QCOMPARE(readFile(path()), old);
    // Only the settings file may remain; an unfinished file under another visible name would make
    // the list longer.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{SettingsFileName});
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_records_settings.moc"
