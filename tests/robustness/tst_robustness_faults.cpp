#include "FaultyDataDirectory.h"

#include "records/DataFolder.h"
#include "records/HallOfFameFile.h"
#include "records/SettingsFile.h"

#include <QTest>

#include <cerrno>

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(SettingsSave)

namespace {

const QDate Today(2024, 3, 15);

const QString CannotCreateHall = QStringLiteral("Nem lehet létrehozni a legjobbak listáját");
const QString CannotSaveHall = QStringLiteral("Nem lehet menteni a legjobbak listáját");

HallOfFame oldHallOfFame()
{
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        HallOfFameEntry& entry = table[place - 1];
        entry.name = QStringLiteral("Régi Rezső %1").arg(place);
        entry.points = 40000 - 2500 * place;
        entry.date = 44000 + place;
        entry.moves = quint16(200 + place);
    }
    return table;
}

StoredSettings oldSettings()
{
    StoredSettings stored{Settings::defaults(), 321};
    stored.settings.soundEffects = false;
    stored.settings.giftRarity = 9;
    return stored;
}

QMap<QString, QByteArray> oldFiles()
{
    return {{HallOfFameFileName, encodeHallOfFame(oldHallOfFame())},
            {SettingsFileName, encodeSettingsFile(oldSettings())}};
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
    const QString hallPath = dir.filePath(HallOfFameFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);
    const HallOfFame newHall = defaultHallOfFame(Today);
    const StoredSettings newSettings{Settings::defaults(), 0};

    const FileResult hall = saveHallOfFame(hallPath, newHall);
    const SettingsSave settings = writeSettingsFile(settingsPath, newSettings);
    dir.lift();

    verifyMessage(hall, hallMessage, hallPath);
    if (QTest::currentTestFailed())
        return;
    if (!reason.isEmpty())
        QVERIFY2(hall.error.endsWith(reason), qPrintable(hall.error));
    QCOMPARE(settings, settingsResult);
    QCOMPARE(readBytes(hallPath), encodeHallOfFame(oldHallOfFame()));
    QCOMPARE(readBytes(settingsPath), encodeSettingsFile(oldSettings()));
    QCOMPARE(dir.fileNames(), QStringList(oldFiles().keys()));

    // Nothing the failed saves left behind stands in the way once the fault is gone.
    const FileResult hallAgain = saveHallOfFame(hallPath, newHall);
    QVERIFY2(hallAgain.ok, qPrintable(hallAgain.error));
    QCOMPARE(writeSettingsFile(settingsPath, newSettings), SettingsSave::Saved);
    QCOMPARE(readBytes(hallPath), encodeHallOfFame(newHall));
    QCOMPARE(readBytes(settingsPath), encodeSettingsFile(newSettings));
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
    const QString hallPath = dir.filePath(HallOfFameFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);

    HallOfFame hall = defaultHallOfFame(Today);
    const FileResult loaded = loadHallOfFame(hallPath, hall, Today);
    const std::optional<StoredSettings> settings = readSettingsFile(settingsPath);
    dir.lift();

    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(encodeHallOfFame(hall), encodeHallOfFame(oldHallOfFame()));
    QVERIFY(settings.has_value());
    QCOMPARE(encodeSettingsFile(*settings), encodeSettingsFile(oldSettings()));
    QCOMPARE(readBytes(hallPath), encodeHallOfFame(oldHallOfFame()));
    QCOMPARE(readBytes(settingsPath), encodeSettingsFile(oldSettings()));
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
    files.remove(HallOfFameFileName);
    FaultyDataDirectory dir(fault, files);
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HallOfFameFileName);

    HallOfFame hall = oldHallOfFame();
    const FileResult loaded = loadHallOfFame(hallPath, hall, Today);
    dir.lift();

    verifyMessage(loaded, hallMessage, hallPath);
    if (QTest::currentTestFailed())
        return;
    // The game goes on with the defaults; a cut file would fail every later load.
    QCOMPARE(encodeHallOfFame(hall), encodeHallOfFame(defaultHallOfFame(Today)));
    QCOMPARE(dir.fileNames(), QStringList{SettingsFileName});

    const FileResult createdLater = loadHallOfFame(hallPath, hall, Today);
    QVERIFY2(createdLater.ok, qPrintable(createdLater.error));
    QCOMPARE(readBytes(hallPath), encodeHallOfFame(defaultHallOfFame(Today)));
}

QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_robustness_faults.moc"
