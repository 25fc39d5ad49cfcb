#include "records/SettingsFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(SettingsWords)

namespace {

const char DefaultFile[] = "01 00 00 00 01 00 01 00 01 00"
                           "01 00 01 00 01 00 01 00 01 00 01 00 01 00"
                           "03 00 00 00 00 00";

// Every word different from its default and from every other word.
SettingsWords distinctWords()
{
    SettingsWords words;
    for (int k = 0; k < SettingsWordCount; ++k)
        words[k] = quint16(0x7700 + 0x11 * k);
    return words;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void encodedBytes_data();
    void encodedBytes();
    void savedWordsReadBack();
    void missingFileGivesDefaults();
    void shortFileTakesDefaultsForTheRest_data();
    void shortFileTakesDefaultsForTheRest();
    void saveReplacesLongerFile();
    void switchIsOnWhenLowByteIsSet_data();
    void switchIsOnWhenLowByteIsSet();
    void readOnlyLocationCannotBeCreated();
    void writeFailureKeepsOldFile();

private:
    QString path() const { return dir_->filePath(SettingsFileName); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void SettingsFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void SettingsFileTest::encodedBytes_data()
{
    QTest::addColumn<SettingsWords>("words");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("defaults") << defaultSettingsWords() << hexBytes(DefaultFile) + hexBytes("00 00");
    SettingsWords counted = defaultSettingsWords();
    counted[GameNumberWord] = 6;
    QTest::newRow("six games") << counted << hexBytes(DefaultFile) + hexBytes("06 00");
    counted[GameNumberWord] = 0x1234;
    QTest::newRow("low byte first") << counted << hexBytes(DefaultFile) + hexBytes("34 12");
}

void SettingsFileTest::encodedBytes()
{
    QFETCH(SettingsWords, words);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeSettings(words), bytes);
}

void SettingsFileTest::savedWordsReadBack()
{
    QCOMPARE(writeSettingsFile(path(), distinctWords()), SettingsSave::Saved);
    QCOMPARE(readFile(path()), encodeSettings(distinctWords()));

    const SettingsRead read = readSettingsFile(path());
    QVERIFY(read.opened);
    QCOMPARE(read.wordsRead, 16);
    QCOMPARE(read.words, distinctWords());
}

void SettingsFileTest::missingFileGivesDefaults()
{
    const SettingsRead read = readSettingsFile(path());
    QVERIFY(!read.opened);
    QCOMPARE(read.wordsRead, 0);
    QCOMPARE(read.words, defaultSettingsWords());
}

void SettingsFileTest::shortFileTakesDefaultsForTheRest_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("wordsRead");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("half a word") << 1 << 0;
    QTest::newRow("five words") << 10 << 5;
    QTest::newRow("one byte short") << 31 << 15;
}

void SettingsFileTest::shortFileTakesDefaultsForTheRest()
{
    QFETCH(int, size);
    QFETCH(int, wordsRead);
    QVERIFY(writeFile(path(), encodeSettings(distinctWords()).left(size)));

    const SettingsRead read = readSettingsFile(path());
    QVERIFY(read.opened);
    QCOMPARE(read.wordsRead, wordsRead);
    for (int k = 0; k < SettingsWordCount; ++k) {
        const quint16 expected = k < wordsRead ? distinctWords()[k] : defaultSettingsWords()[k];
        QCOMPARE(read.words[k], expected);
    }
}

void SettingsFileTest::saveReplacesLongerFile()
{
    QVERIFY(writeFile(path(), QByteArray(40, 'x')));
    QCOMPARE(writeSettingsFile(path(), defaultSettingsWords()), SettingsSave::Saved);
    QCOMPARE(readFile(path()), encodeSettings(defaultSettingsWords()));
}

void SettingsFileTest::switchIsOnWhenLowByteIsSet_data()
{
    QTest::addColumn<quint16>("word");
    QTest::addColumn<bool>("on");
    QTest::newRow("0") << quint16(0) << false;
    QTest::newRow("1") << quint16(1) << true;
    QTest::newRow("low byte FF") << quint16(0x00FF) << true;
    QTest::newRow("only high byte") << quint16(0x0100) << false;
    QTest::newRow("both bytes") << quint16(0x0101) << true;
}

void SettingsFileTest::switchIsOnWhenLowByteIsSet()
{
    QFETCH(quint16, word);
    QFETCH(bool, on);
    QCOMPARE(settingOn(word), on);
}

void SettingsFileTest::readOnlyLocationCannotBeCreated()
{
    const QByteArray old = encodeSettings(distinctWords());
    QVERIFY(writeFile(path(), old));

    SettingsSave result;
    {
        ReadOnlyDirectory readOnly(dir_->path());
        UnprivilegedUser nobody;
        result = writeSettingsFile(path(), defaultSettingsWords());
    }
    QCOMPARE(result, SettingsSave::CannotCreate);
    QCOMPARE(readFile(path()), old);
}

void SettingsFileTest::writeFailureKeepsOldFile()
{
    const QByteArray old = encodeSettings(distinctWords());
    QVERIFY(writeFile(path(), old));

    SettingsSave result;
    {
        FileSizeLimit diskFull(8);
        if (!diskFull.active())
            QSKIP("no file size limit on this system");
        result = writeSettingsFile(path(), defaultSettingsWords());
    }
    QCOMPARE(result, SettingsSave::WriteFailed);
    QCOMPARE(readFile(path()), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{SettingsFileName});
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_records_settings.moc"
