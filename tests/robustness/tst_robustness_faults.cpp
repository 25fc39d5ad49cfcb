#include "FaultyDataDirectory.h"

#include "records/HiScoreFile.h"
#include "records/SettingsFile.h"

#include <QTest>

#include <cerrno>

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(SettingsSave)

namespace {

const QDate Today(2024, 3, 15);

const QString CannotCreateHall = QStringLiteral("Nem lehet létrehozni a legjobbak listáját");
const QString CannotSaveHall = QStringLiteral("Nem lehet menteni a legjobbak listáját");

HiScoreTable oldHallOfFame()
{
    HiScoreTable table;
    for (int i = 1; i <= HiScoreEntries; ++i) {
        table[i].PlayerName = QStringLiteral("Régi Rezső %1").arg(i);
        table[i].Points = 40000 - 2500 * i;
        table[i].PlayDate = 44000 + i;
        table[i].Moves = quint16(200 + i);
    }
    return table;
}

SettingsWords oldSettings()
{
    SettingsWords words = defaultSettingsWords();
    words[SetSoundFx] = 0;
    words[GiftRarity] = 9;
    words[GameNumberWord] = 321;
    return words;
}

QMap<QString, QByteArray> oldFiles()
{
    return {{HiScoreFileName, encodeHiScores(oldHallOfFame())},
            {SettingsFileName, encodeSettings(oldSettings())}};
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "<what> (<path>): <the system's reason>", with a reason given.
void verifyMessage(const FileResult& result, const QString& what, const QString& path)
{
    QVERIFY(!result.ok);
    const QString start = QStringLiteral("%1 (%2): ").arg(what, QDir::toNativeSeparators(path));
    QVERIFY2(result.error.startsWith(start), qPrintable(result.error));
    QVERIFY2(result.error.size() > start.size(), qPrintable(result.error));
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void saveFailsAndKeepsTheOldFiles_data();
    void saveFailsAndKeepsTheOldFiles();
    void oldFilesStillLoad_data();
    void oldFilesStillLoad();
    void missingHallOfFameIsNotLeftHalfMade_data();
    void missingHallOfFameIsNotLeftHalfMade();
};

void FaultsTest::saveFailsAndKeepsTheOldFiles_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<SettingsSave>("settingsResult");
    QTest::addColumn<QString>("hallMessage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only directory")
        << Fault::ReadOnlyDirectory << SettingsSave::CannotCreate << CannotCreateHall << QString();
    QTest::newRow("read-only files")
        << Fault::ReadOnlyFiles << SettingsSave::CannotCreate << CannotCreateHall << QString();
    QTest::newRow("full disk")
        << Fault::FullDisk << SettingsSave::WriteFailed << CannotSaveHall << qt_error_string(ENOSPC);
}

void FaultsTest::saveFailsAndKeepsTheOldFiles()
{
    QFETCH(Fault, fault);
    QFETCH(SettingsSave, settingsResult);
    QFETCH(QString, hallMessage);
    QFETCH(QString, reason);
    FaultyDataDirectory dir(fault, oldFiles());
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HiScoreFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);
    const HiScoreTable newHall = defaultHiScores(Today);
    const SettingsWords newSettings = defaultSettingsWords();

    const FileResult hall = saveHiScores(hallPath, newHall);
    const SettingsSave settings = writeSettingsFile(settingsPath, newSettings);
    dir.lift();

    verifyMessage(hall, hallMessage, hallPath);
    if (QTest::currentTestFailed())
        return;
    if (!reason.isEmpty())
        QVERIFY2(hall.error.endsWith(reason), qPrintable(hall.error));
    QCOMPARE(settings, settingsResult);
    QCOMPARE(readBytes(hallPath), encodeHiScores(oldHallOfFame()));
    QCOMPARE(readBytes(settingsPath), encodeSettings(oldSettings()));
    QCOMPARE(dir.fileNames(), QStringList(oldFiles().keys()));

    // Nothing the failed saves left behind stands in the way once the fault is gone.
    const FileResult hallAgain = saveHiScores(hallPath, newHall);
    QVERIFY2(hallAgain.ok, qPrintable(hallAgain.error));
    QCOMPARE(writeSettingsFile(settingsPath, newSettings), SettingsSave::Saved);
    QCOMPARE(readBytes(hallPath), encodeHiScores(newHall));
    QCOMPARE(readBytes(settingsPath), encodeSettings(newSettings));
}

void FaultsTest::oldFilesStillLoad_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("read-only directory") << Fault::ReadOnlyDirectory;
    QTest::newRow("read-only files") << Fault::ReadOnlyFiles;
    QTest::newRow("full disk") << Fault::FullDisk;
}

void FaultsTest::oldFilesStillLoad()
{
    QFETCH(Fault, fault);
    FaultyDataDirectory dir(fault, oldFiles());
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HiScoreFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);

    HiScoreTable hall = defaultHiScores(Today);
    const FileResult loaded = loadHiScores(hallPath, hall, Today);
    const SettingsRead settings = readSettingsFile(settingsPath);
    dir.lift();

    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(encodeHiScores(hall), encodeHiScores(oldHallOfFame()));
    QVERIFY(settings.opened);
    QCOMPARE(settings.wordsRead, SettingsWordCount);
    QCOMPARE(encodeSettings(settings.words), encodeSettings(oldSettings()));
    QCOMPARE(readBytes(hallPath), encodeHiScores(oldHallOfFame()));
    QCOMPARE(readBytes(settingsPath), encodeSettings(oldSettings()));
}

void FaultsTest::missingHallOfFameIsNotLeftHalfMade_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("hallMessage");
    QTest::newRow("read-only directory") << Fault::ReadOnlyDirectory << CannotCreateHall;
    QTest::newRow("full disk") << Fault::FullDisk << CannotSaveHall;
}

void FaultsTest::missingHallOfFameIsNotLeftHalfMade()
{
    QFETCH(Fault, fault);
    QFETCH(QString, hallMessage);
    QMap<QString, QByteArray> files = oldFiles();
    files.remove(HiScoreFileName);
    FaultyDataDirectory dir(fault, files);
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HiScoreFileName);

    HiScoreTable hall = oldHallOfFame();
    const FileResult loaded = loadHiScores(hallPath, hall, Today);
    dir.lift();

    verifyMessage(loaded, hallMessage, hallPath);
    if (QTest::currentTestFailed())
        return;
    // The game goes on with the defaults; a cut file would fail every later load.
    QCOMPARE(encodeHiScores(hall), encodeHiScores(defaultHiScores(Today)));
    QCOMPARE(dir.fileNames(), QStringList{SettingsFileName});

    const FileResult createdLater = loadHiScores(hallPath, hall, Today);
    QVERIFY2(createdLater.ok, qPrintable(createdLater.error));
    QCOMPARE(readBytes(hallPath), encodeHiScores(defaultHiScores(Today)));
}

QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_robustness_faults.moc"
