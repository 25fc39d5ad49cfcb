#include "FaultyDataDirectory.h"
#include "TestFiles.h"

#include "engine/EngineFixture.h"
#include "records/DataFolder.h"
#include "records/HallOfFameFile.h"
#include "records/SettingsFile.h"


#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(SettingsSave)
Q_DECLARE_METATYPE(FileProblem::Step)

namespace {

const QDate Today(2024, 3, 15);

using Step = FileProblem::Step;

StoredSettings oldSettings()
{
    StoredSettings stored{Settings::defaults(), 321};
    stored.settings.soundEffects = false;
    stored.settings.giftRarity = 9;
    return stored;
}

QMap<QString, QByteArray> oldFiles()
{
    return {{HallOfFameFileName, encodeHallOfFame(sampleHallOfFame())},
            {SettingsFileName, encodeSettingsFile(oldSettings())}};
}

constexpr unsigned NobodyId = 65534;

ino_t inodeOf(const QString& path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The hall of fame's step that failed, on its own path, with a reason given.
void verifyProblem(const FileResult& result, Step step, const QString& path)
{
    QVERIFY(!result.ok());
    QCOMPARE(result.problem->step, step);
    QCOMPARE(result.problem->file, DataFile::HallOfFameFile);
    QCOMPARE(result.problem->path, path);
    QVERIFY2(result.problem->error != 0, qPrintable(describe(result)));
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
    void readOnlyDirectoryWritableFilesSavesInPlace();
    void gameKeepsItsPlaceInAReadOnlyDirectory();
    void replacedFileKeepsModeAndOwner_data();
    void replacedFileKeepsModeAndOwner();
    void newFileTakesTheUsualMode();
};

void FaultsTest::saveFailsAndKeepsTheOldFiles_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<SettingsSave>("settingsResult");
    QTest::addColumn<Step>("hallStep");
    QTest::addColumn<int>("error");
    QTest::newRow("read-only directory")
        << Fault::ReadOnlyDirectory << SettingsSave::CannotCreate << Step::Create << EACCES;
    QTest::newRow("read-only files") << Fault::ReadOnlyFiles << SettingsSave::CannotCreate << Step::Create << EACCES;
    QTest::newRow("full disk") << Fault::FullDisk << SettingsSave::WriteFailed << Step::Save << ENOSPC;
}

void FaultsTest::saveFailsAndKeepsTheOldFiles()
{
    QFETCH(Fault, fault);
    QFETCH(SettingsSave, settingsResult);
    QFETCH(Step, hallStep);
    QFETCH(int, error);
    FaultyDataDirectory dir(fault, oldFiles());
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HallOfFameFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);
    const HallOfFame newHall = defaultHallOfFame(Today);
    const StoredSettings newSettings{Settings::defaults(), 0};

    const FileResult hall = saveHallOfFame(hallPath, newHall);
    int settingsError = 0;
    const SettingsSave settings = writeSettingsFile(settingsPath, newSettings, &settingsError);
    dir.lift();

    verifyProblem(hall, hallStep, hallPath);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(hall.problem->error, error);
    QCOMPARE(settings, settingsResult);
    QCOMPARE(settingsError, error);
    QCOMPARE(readFile(hallPath), encodeHallOfFame(sampleHallOfFame()));
    QCOMPARE(readFile(settingsPath), encodeSettingsFile(oldSettings()));
    QCOMPARE(dir.fileNames(), QStringList(oldFiles().keys()));

    // Nothing the failed saves left behind stands in the way once the fault is gone.
    const FileResult hallAgain = saveHallOfFame(hallPath, newHall);
    QVERIFY2(hallAgain.ok(), qPrintable(describe(hallAgain)));
    QCOMPARE(writeSettingsFile(settingsPath, newSettings), SettingsSave::Saved);
    QCOMPARE(readFile(hallPath), encodeHallOfFame(newHall));
    QCOMPARE(readFile(settingsPath), encodeSettingsFile(newSettings));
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

    QVERIFY2(loaded.ok(), qPrintable(describe(loaded)));
    QCOMPARE(encodeHallOfFame(hall), encodeHallOfFame(sampleHallOfFame()));
    QVERIFY(settings.has_value());
    QCOMPARE(encodeSettingsFile(*settings), encodeSettingsFile(oldSettings()));
    QCOMPARE(readFile(hallPath), encodeHallOfFame(sampleHallOfFame()));
    QCOMPARE(readFile(settingsPath), encodeSettingsFile(oldSettings()));
}

void FaultsTest::missingHallOfFameIsNotLeftHalfMade_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Step>("hallStep");
    QTest::newRow("read-only directory") << Fault::ReadOnlyDirectory << Step::Create;
    QTest::newRow("full disk") << Fault::FullDisk << Step::Save;
}

void FaultsTest::missingHallOfFameIsNotLeftHalfMade()
{
    QFETCH(Fault, fault);
    QFETCH(Step, hallStep);
    QMap<QString, QByteArray> files = oldFiles();
    files.remove(HallOfFameFileName);
    FaultyDataDirectory dir(fault, files);
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HallOfFameFileName);

    HallOfFame hall = sampleHallOfFame();
    const FileResult loaded = loadHallOfFame(hallPath, hall, Today);
    dir.lift();

    verifyProblem(loaded, hallStep, hallPath);
    if (QTest::currentTestFailed())
        return;
    // The game goes on with the defaults; a cut file would fail every later load.
    QCOMPARE(encodeHallOfFame(hall), encodeHallOfFame(defaultHallOfFame(Today)));
    QCOMPARE(dir.fileNames(), QStringList{SettingsFileName});

    const FileResult createdLater = loadHallOfFame(hallPath, hall, Today);
    QVERIFY2(createdLater.ok(), qPrintable(describe(createdLater)));
    QCOMPARE(readFile(hallPath), encodeHallOfFame(defaultHallOfFame(Today)));
}

// No temporary file can be made beside them, but the files are the player's: both are
// written in place, and the next load has the new contents.
void FaultsTest::readOnlyDirectoryWritableFilesSavesInPlace()
{
    FaultyDataDirectory dir(Fault::ReadOnlyDirectoryWritableFiles, oldFiles());
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HallOfFameFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);
    const HallOfFame newHall = defaultHallOfFame(Today);
    const StoredSettings newSettings{Settings::defaults(), 7};
    const ino_t hallInode = inodeOf(hallPath);

    const FileResult hall = saveHallOfFame(hallPath, newHall);
    const SettingsSave settings = writeSettingsFile(settingsPath, newSettings);
    HallOfFame loaded = sampleHallOfFame();
    const FileResult reloaded = loadHallOfFame(hallPath, loaded, Today);
    const std::optional<StoredSettings> settingsReloaded = readSettingsFile(settingsPath);
    dir.lift();

    QVERIFY2(hall.ok(), qPrintable(describe(hall)));
    QCOMPARE(settings, SettingsSave::Saved);
    QVERIFY2(reloaded.ok(), qPrintable(describe(reloaded)));
    QCOMPARE(encodeHallOfFame(loaded), encodeHallOfFame(newHall));
    QVERIFY(settingsReloaded.has_value());
    QCOMPARE(*settingsReloaded, newSettings);
    QCOMPARE(inodeOf(hallPath), hallInode);  // the same file, written over
    QCOMPARE(dir.fileNames(), QStringList(oldFiles().keys()));
}

// The player's result, saved in place, is still there when the next game reads the list.
void FaultsTest::gameKeepsItsPlaceInAReadOnlyDirectory()
{
    FaultyDataDirectory dir(Fault::ReadOnlyDirectoryWritableFiles, oldFiles());
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    FakeHost host;
    Game game(host, DataFolder(QFileInfo(dir.filePath(HallOfFameFileName)).absolutePath()));
    game.start();
    host.nameAnswer = QStringLiteral("Kitartó Kálmán");
    GameState s = game.state();
    s.score = 50000;
    s.moveCount = 12;
    game.setState(s);
    game.restart();  // the result is saved, and the next game reads the list again
    const HallOfFame after = game.state().hallOfFame;
    const SettingsSave settings = game.saveSettings();
    const QList<FileProblem> problems = game.takeProblems();
    dir.lift();

    QCOMPARE(after[0].name, QStringLiteral("Kitartó Kálmán"));
    QCOMPARE(after[1].name, sampleHallOfFame()[0].name);
    QCOMPARE(settings, SettingsSave::Saved);
    QVERIFY(problems.isEmpty());
    QCOMPARE(readSettingsFile(dir.filePath(SettingsFileName))->gameNumber, quint16(oldSettings().gameNumber + 1));
}

void FaultsTest::replacedFileKeepsModeAndOwner_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("0444, read-only to root too") << 0444 << false;
    QTest::newRow("0640") << 0640 << false;
    QTest::newRow("0664, another user's") << 0664 << true;
    QTest::newRow("0600, another user's") << 0600 << true;
}

// Root replaces what it is asked to, but the file stays as it was set up: its mode, and the
// owner and group of another user's file.
void FaultsTest::replacedFileKeepsModeAndOwner()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (geteuid() != 0)
        QSKIP("only root may give a file to another user");
    if (otherOwner && QtFileCode)
        QSKIP("Qt's file code cannot give a replaced file back to its owner");
    QTemporaryDir dir;
    const QString hallPath = QDir(dir.path()).filePath(HallOfFameFileName);
    const QString settingsPath = QDir(dir.path()).filePath(SettingsFileName);
    const uid_t owner = otherOwner ? NobodyId : 0;
    const gid_t group = otherOwner ? NobodyId : 0;
    for (const QString& path : {hallPath, settingsPath}) {
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QCOMPARE(chown(QFile::encodeName(path).constData(), owner, group), 0);
    }

    QVERIFY(saveHallOfFame(hallPath, defaultHallOfFame(Today)).ok());
    QCOMPARE(writeSettingsFile(settingsPath, oldSettings()), SettingsSave::Saved);

    QCOMPARE(readFile(hallPath), encodeHallOfFame(defaultHallOfFame(Today)));
    QCOMPARE(readFile(settingsPath), encodeSettingsFile(oldSettings()));
    for (const QString& path : {hallPath, settingsPath}) {
        struct stat st;
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QString::number(mode, 8));
        QCOMPARE(st.st_uid, owner);
        QCOMPARE(st.st_gid, group);
    }
}

// Readable by all, writable by the player, as any file the player makes.
void FaultsTest::newFileTakesTheUsualMode()
{
    QTemporaryDir dir;
    const QString hallPath = QDir(dir.path()).filePath(HallOfFameFileName);
    const mode_t oldMask = umask(022);
    const FileResult saved = saveHallOfFame(hallPath, defaultHallOfFame(Today));
    umask(oldMask);
    QVERIFY2(saved.ok(), qPrintable(describe(saved)));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(hallPath).constData(), &st), 0);
    QCOMPARE(QString::number(st.st_mode & 07777, 8), QStringLiteral("644"));
}


QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_robustness_faults.moc"
