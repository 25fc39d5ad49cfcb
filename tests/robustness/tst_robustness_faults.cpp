/*
 * Checks what saving and loading do when permissions, a full disk or the folder itself stand in
 * the way: a save either fails, names the step and the system's error and leaves the old bytes
 * alone, or gets through by writing the file in place. The tests that set up a fault save or load
 * while it is in force, keep the results in locals, end the fault and only then compare. They
 * compare encoded bytes, and where it matters also inodes, modes, owners and the names left in the
 * folder. Cases that need root, or a fault that cannot be made here, are skipped rather than
 * failed.
 */
#include "FaultyDataDirectory.h"
#include "TestFiles.h"
#include "WithoutCapability.h"

#include "engine/EngineFixture.h"
#include "records/DataFolder.h"
#include "records/HallOfFameFile.h"
#include "records/SettingsFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <linux/capability.h>
#include <sys/stat.h>
#include <unistd.h>

// The data tables carry these enums as meta types. The macro specialises a Qt template, so it has
// to stand at global scope, before the unnamed namespace.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(SettingsSave)
Q_DECLARE_METATYPE(FileProblem::Step)

namespace {

// A fixed day, so that a default hall of fame encoded for comparison has the same dates as the one
// that was saved or loaded.
const QDate Today(2024, 3, 15);

using Step = FileProblem::Step;

// The game number 321 tells these settings from the ones the tests save over them, which carry 0
// or 7. Without such a difference a comparison could not show which of the two is in the file.
StoredSettings oldSettings()
{
    StoredSettings stored{Settings::defaults(), 321};
    stored.settings.soundEffects = false;
    stored.settings.giftRarity = 9;
    return stored;
}

// QMap keeps its keys in order, so keys() can be compared directly with the sorted names a
// directory listing gives.
QMap<QString, QByteArray> oldFiles()
{
    return {{HallOfFameFileName, encodeHallOfFame(sampleHallOfFame())},
            {SettingsFileName, encodeSettingsFile(oldSettings())}};
}

// The customary id of nobody on Linux. The rows that save as nobody use it for the files and
// folders that are meant to be the player's own.
constexpr unsigned NobodyId = 65534;
// Stands for a third user, neither root nor nobody.
constexpr unsigned OtherId = 4242;

// Tells the two ways of saving apart: a temporary renamed over the file brings its own inode,
// while writing over the file keeps the old one. Gives 0 when stat fails.
ino_t inodeOf(const QString& path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The hall of fame's step that failed, on its own path, with a reason given.
void verifyProblem(const FileResult& result, Step step, const QString& path)
{
    // Comes first because the lines below read result.problem, which is there only after a
    // failure. A failed check returns from this helper alone, so the callers ask
    // QTest::currentTestFailed() before they go on.
    QVERIFY(!result.ok());
    QCOMPARE(result.problem->step, step);
    QCOMPARE(result.problem->file, DataFile::HallOfFameFile);
    QCOMPARE(result.problem->path, path);
    QVERIFY2(result.problem->error != 0, qPrintable(describe(result)));
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name
// ending in _data has set up. Rows share nothing, as each run builds its own temporary folder.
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
    void fileThatCannotBeReplacedIsWrittenInPlace_data();
    void fileThatCannotBeReplacedIsWrittenInPlace();
    void folderNearTheLongestPathIsSavedInto_data();
    void folderNearTheLongestPathIsSavedInto();
    void missingFolderIsMadeOrWhyNotIsTold_data();
    void missingFolderIsMadeOrWhyNotIsTold();
    void newFileTakesTheUsualMode();
};

void FaultsTest::saveFailsAndKeepsTheOldFiles_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<SettingsSave>("settingsResult");
    QTest::addColumn<Step>("hallStep");
    QTest::addColumn<int>("error");
    // Neither way of saving is open here: the folder takes no new file, and the files inside are
    // 0444 as well, so they cannot be written over.
    QTest::newRow("read-only directory") << Fault::ReadOnlyDirectory << SettingsSave::CannotCreate << Step::Create
                                         << EACCES;
    // The folder is 0777 and would take a replacement, yet the save has to respect the read-only
    // file and fail just as above.
    QTest::newRow("read-only files") << Fault::ReadOnlyFiles << SettingsSave::CannotCreate << Step::Create << EACCES;
    // On a full disk a file can still be opened; it is the writing of its bytes that fails, hence
    // a later step and another error.
    QTest::newRow("full disk") << Fault::FullDisk << SettingsSave::WriteFailed << Step::Save << ENOSPC;
}

// Saves new contents over the old with the fault in force, then checks four things: the reported
// step and error, the old bytes, the names in the folder, and that the same saves work after
// lift().
void FaultsTest::saveFailsAndKeepsTheOldFiles()
{
    QFETCH(Fault, fault);
    QFETCH(SettingsSave, settingsResult);
    QFETCH(Step, hallStep);
    QFETCH(int, error);
    FaultyDataDirectory dir(fault, oldFiles());
    // An empty text means the fault is in force. Without this check the saves could succeed, and
    // the test would fail for the wrong reason.
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HallOfFameFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);
    const HallOfFame newHall = defaultHallOfFame(Today);
    const StoredSettings newSettings{Settings::defaults(), 0};

    const FileResult hall = saveHallOfFame(hallPath, newHall);
    // Starts as 0, which no row expects, so the comparison below passes only if the call has
    // stored the system's error.
    int settingsError = 0;
    const SettingsSave settings = writeSettingsFile(settingsPath, newSettings, &settingsError);
    // Ends the fault before anything is compared; the saves repeated at the end need it gone too.
    dir.lift();

    verifyProblem(hall, hallStep, hallPath);
    // verifyProblem() can only return from itself, and hall.problem must not be read below if
    // there is no problem.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(hall.problem->error, error);
    QCOMPARE(settings, settingsResult);
    QCOMPARE(settingsError, error);
    QCOMPARE(readFile(hallPath), encodeHallOfFame(sampleHallOfFame()));
    QCOMPARE(readFile(settingsPath), encodeSettingsFile(oldSettings()));
    // The same names as before, so no temporary was left beside the files, not even a hidden one.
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

// Reading must not depend on being able to write: both files load while the fault is in force, and
// loading leaves their bytes as they were.
void FaultsTest::oldFilesStillLoad()
{
    QFETCH(Fault, fault);
    FaultyDataDirectory dir(fault, oldFiles());
    if (!dir.unavailable().isEmpty())
        QSKIP(qPrintable(dir.unavailable()));
    const QString hallPath = dir.filePath(HallOfFameFileName);
    const QString settingsPath = dir.filePath(SettingsFileName);

    // Starts with the defaults, so finding the sample entries afterwards shows that they came from
    // the file.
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

// Read-only files are no case here: that fault leaves the folder writable, so the missing file
// could simply be made.
void FaultsTest::missingHallOfFameIsNotLeftHalfMade_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Step>("hallStep");
    QTest::newRow("read-only directory") << Fault::ReadOnlyDirectory << Step::Create;
    QTest::newRow("full disk") << Fault::FullDisk << Step::Save;
}

// Loading a missing hall of fame also creates it with the default entries. Here that creation
// fails, and the load has to report it, still hand over the defaults and leave no partial file.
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

    // Starts with the sample, the opposite of the result expected, so the defaults found below
    // must have been set by the load.
    HallOfFame hall = sampleHallOfFame();
    const FileResult loaded = loadHallOfFame(hallPath, hall, Today);
    dir.lift();

    verifyProblem(loaded, hallStep, hallPath);
    if (QTest::currentTestFailed())
        return;
    // The game goes on with the defaults; a cut file would fail every later load.
    QCOMPARE(encodeHallOfFame(hall), encodeHallOfFame(defaultHallOfFame(Today)));
    // Only the settings file is left, with neither a hall of fame nor a temporary beside it.
    QCOMPARE(dir.fileNames(), QStringList{SettingsFileName});

    // With the fault gone, the same call creates the file, as an empty place at that name is no
    // error in itself.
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
    // The number 7 differs from the old 321, so reading the settings back shows which save they
    // came from.
    const StoredSettings newSettings{Settings::defaults(), 7};
    // Taken before the save, to be compared with the inode after it.
    const ino_t hallInode = inodeOf(hallPath);

    const FileResult hall = saveHallOfFame(hallPath, newHall);
    const SettingsSave settings = writeSettingsFile(settingsPath, newSettings);
    // Read back with the fault still in force, as the player's next start would do; the sample it
    // starts with must be replaced.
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
    // The fixture hands out only file paths, so the folder is taken from one of them.
    Game game(host, DataFolder(QFileInfo(dir.filePath(HallOfFameFileName)).absolutePath()));
    game.start();
    host.nameAnswer = QStringLiteral("Kitartó Kálmán");
    // A score of 50000 is meant to beat the sample's first place. The player then stands at index
    // 0 and the former first moves down to index 1, as checked below.
    GameState s = game.state();
    s.score = 50000;
    s.moveCount = 12;
    game.setState(s);
    game.restart();  // the result is saved, and the next game reads the list again
    // Copied before lift(), so the list is the one read again while the folder was still
    // read-only.
    const HallOfFame after = game.state().hallOfFame;
    const SettingsSave settings = game.saveSettings();
    // Failures met while playing are collected by the game rather than returned, so an empty list
    // is what shows that each save went through.
    const QList<FileProblem> problems = game.takeProblems();
    dir.lift();

    QCOMPARE(after[0].name, QStringLiteral("Kitartó Kálmán"));
    QCOMPARE(after[1].name, sampleHallOfFame()[0].name);
    QCOMPARE(settings, SettingsSave::Saved);
    QVERIFY(problems.isEmpty());
    // One more than the old number: 321 gives 322.
    QCOMPARE(readSettingsFile(dir.filePath(SettingsFileName))->gameNumber, quint16(oldSettings().gameNumber + 1));
}

void FaultsTest::replacedFileKeepsModeAndOwner_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    // Root can write to a 0444 file regardless of its mode, so the save is expected to succeed and
    // the mode to stay 0444.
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
    // Both files start empty, so the contents found later can only come from the saves. chmod sets
    // the exact mode, which creating the file would not, since the umask takes bits away.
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
        // The mask drops the file type and keeps the permission bits, so 0100640 becomes 0640. As
        // octal text, "640", a mismatch is easy to read in the test's output.
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QString::number(mode, 8));
        QCOMPARE(st.st_uid, owner);
        QCOMPARE(st.st_gid, group);
    }
}

void FaultsTest::fileThatCannotBeReplacedIsWrittenInPlace_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<unsigned>("folderOwner");
    QTest::addColumn<unsigned>("fileOwner");
    QTest::addColumn<unsigned>("fileGroup");
    QTest::addColumn<bool>("asNobody");
    // Root without CAP_FOWNER may give the replacement to the file's owner, but a sticky folder
    // then refuses the rename.
    QTest::addColumn<bool>("withoutFowner");
    // In a sticky folder only the owner of the file or of the folder may rename over it, and
    // nobody is neither. A replacement would belong to nobody as well.
    QTest::newRow("another user's file in a sticky folder") << 01777 << 0u << OtherId << OtherId << true << false;
    // Here the folder is nobody's and the rename would work, but the file would change hands from
    // 4242 to nobody.
    QTest::newRow("another user's file in the player's folder")
        << 0755 << NobodyId << OtherId << OtherId << true << false;
    // The owner would stay right, but without privilege a user can give a file only to a group
    // they belong to, so the group 4242 would be lost.
    QTest::newRow("the player's file in another group") << 0755 << NobodyId << NobodyId << OtherId << true << false;
    // The folder belongs to 4243 and the file to 4242, so root owns neither and, without the
    // capability, has no right left to the rename.
    QTest::newRow("a sticky folder refuses the rename") << 01777 << OtherId + 1 << OtherId << OtherId << false << true;
}

// The player may write the file, but a replacement could not stand in for it: it would belong to
// the player, or the folder does not let it take the file's name. The file is written over, and
// stays whose it was, with its mode and under its inode; nothing is left beside it.
void FaultsTest::fileThatCannotBeReplacedIsWrittenInPlace()
{
    if (QtFileCode)
        QSKIP("writing in place where a replacement cannot stand in is the system calls' code");
    QFETCH(int, folderMode);
    QFETCH(unsigned, folderOwner);
    QFETCH(unsigned, fileOwner);
    QFETCH(unsigned, fileGroup);
    QFETCH(bool, asNobody);
    QFETCH(bool, withoutFowner);
    if (geteuid() != 0)
        QSKIP("only root may give files and folders to other users");
    QTemporaryDir base;
    // Qt's flags have one hex digit each for owner, user, group and other, so 0x7755 is mode 0755.
    // QTemporaryDir makes its folder for the owner alone, and nobody could not get through to the
    // one inside.
    QFile::setPermissions(base.path(), QFile::Permissions(0x7755));
    const QString folder = QDir(base.path()).filePath("shared");
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(chown(QFile::encodeName(folder).constData(), folderOwner, folderOwner), 0);
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
    const DataFolder data(folder);
    for (const QString& path : {data.hallOfFameFile(), data.settingsFile()}) {
        QVERIFY(writeFile(path, "old"));
        QCOMPARE(chown(QFile::encodeName(path).constData(), fileOwner, fileGroup), 0);
        // Writable by everyone, so that nobody can write over a file that belongs to 4242.
        QCOMPARE(chmod(QFile::encodeName(path).constData(), 0666), 0);
    }
    const ino_t hallInode = inodeOf(data.hallOfFameFile());
    const ino_t settingsInode = inodeOf(data.settingsFile());

    FileResult hall;
    // Starts as a failure, so Saved can only come from the call below.
    SettingsSave settings = SettingsSave::CannotCreate;
    {
        // Both guards end with this block, which brings back the former user and capability before
        // the checks. A skip from inside the block undoes them too.
        std::optional<RunAsNobody> nobody;
        if (asNobody)
            nobody.emplace();
        std::optional<WithoutCapability> fowner;
        if (withoutFowner && !fowner.emplace(CAP_FOWNER).dropped())
            QSKIP("cannot do without CAP_FOWNER here");
        hall = saveHallOfFame(data.hallOfFameFile(), sampleHallOfFame());
        settings = writeSettingsFile(data.settingsFile(), oldSettings());
    }

    QVERIFY2(hall.ok(), qPrintable(describe(hall)));
    QCOMPARE(settings, SettingsSave::Saved);
    QCOMPARE(readFile(data.hallOfFameFile()), encodeHallOfFame(sampleHallOfFame()));
    QCOMPARE(readFile(data.settingsFile()), encodeSettingsFile(oldSettings()));
    // The same inodes as before the saves show that the files were written over and not replaced.
    QCOMPARE(inodeOf(data.hallOfFameFile()), hallInode);
    QCOMPARE(inodeOf(data.settingsFile()), settingsInode);
    for (const QString& path : {data.hallOfFameFile(), data.settingsFile()}) {
        struct stat st;
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_uid, fileOwner);
        QCOMPARE(st.st_gid, fileGroup);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QStringLiteral("666"));
    }
    QCOMPARE(entries(folder), (QStringList{HallOfFameFileName, SettingsFileName}));
}

void FaultsTest::folderNearTheLongestPathIsSavedInto_data()
{
    QTest::addColumn<bool>("filesThere");
    QTest::newRow("files there") << true;
    QTest::newRow("no files yet") << false;
}

// The files' names fit the system's longest path, their temporaries' do not: the files are
// written in place, or made in place.
void FaultsTest::folderNearTheLongestPathIsSavedInto()
{
    if (QtFileCode)
        QSKIP("the temporaries' names near the longest path are the system calls' code's");
    QFETCH(bool, filesThere);
    QTemporaryDir base;
    // Room for "/settings.dat", the longer name, but not for a temporary's ".AbCdEf.tmp" after it.
    const int length = PATH_MAX - 1 - int(sizeof "/settings.dat" - 1);
    QString folder = base.path();
    // Grows the path by a slash and up to 200 letters at a time, as a single name may not be
    // longer than 255 bytes on common file systems. From a base of 20 characters, 20 full steps
    // reach 4040, and a last one with 41 letters ends at 4082.
    while (folder.size() < length) {
        folder += QLatin1Char('/') + QString(std::min<qsizetype>(200, length - folder.size() - 1), u'm');
        QVERIFY2(QDir().mkdir(folder), qPrintable(QString::number(folder.size())));
    }
    QCOMPARE(folder.size(), length);
    const DataFolder data(folder);
    if (filesThere) {
        QVERIFY(writeFile(data.hallOfFameFile(), "old"));
        QVERIFY(writeFile(data.settingsFile(), "old"));
    }

    const FileResult hall = saveHallOfFame(data.hallOfFameFile(), sampleHallOfFame());
    const SettingsSave settings = writeSettingsFile(data.settingsFile(), oldSettings());

    QVERIFY2(hall.ok(), qPrintable(describe(hall)));
    QCOMPARE(settings, SettingsSave::Saved);
    QCOMPARE(readFile(data.hallOfFameFile()), encodeHallOfFame(sampleHallOfFame()));
    QCOMPARE(readFile(data.settingsFile()), encodeSettingsFile(oldSettings()));
    QCOMPARE(entries(folder), (QStringList{HallOfFameFileName, SettingsFileName}));
}

void FaultsTest::missingFolderIsMadeOrWhyNotIsTold_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("error");
    // Both .local and the folder inside it are missing, so making only the last one would not be
    // enough.
    QTest::newRow("two folders to make") << "writable" << 0;
    QTest::newRow("a parent the player may not write, as an unwritable home") << "read-only" << EACCES;
    // A path that leads through a plain file gives ENOTDIR whatever the user's rights are.
    QTest::newRow("a file in the way") << "file" << ENOTDIR;
}

// The data folder is not there (never made, or removed while the game ran): a save makes it, or
// names why it cannot be made, not that the file is missing.
void FaultsTest::missingFolderIsMadeOrWhyNotIsTold()
{
    if (QtFileCode)
        QSKIP("why a folder could not be made is told by the system calls' code");
    QFETCH(QString, parent);
    QFETCH(int, error);
    QTemporaryDir base;
    QFile::setPermissions(base.path(), QFile::Permissions(0x7755));
    const QString home = QDir(base.path()).filePath("home");
    if (parent == "file")
        QVERIFY(writeFile(home, "a file"));
    else
        QVERIFY(QDir().mkdir(home));
    // As mode bits these are 0555 and 0777. The second lets nobody make folders inside, though
    // home belongs to the user who runs the test.
    QFile::setPermissions(home, QFile::Permissions(parent == "read-only" ? 0x5555 : 0x7777));
    const DataFolder data(QDir(home).filePath(".local/bimbula"));

    FileResult hall;
    // Starts as -1, which no row expects, so even the 0 of a successful save must have been stored
    // by the call.
    int settingsError = -1;
    SettingsSave settings = SettingsSave::Saved;
    {
        RunAsNobody nobody;
        // Only this row rests on permission bits; the other two have the same outcome for any
        // user.
        if (parent == "read-only" && !nobody.permissionsApply())
            QSKIP("root cannot become nobody here, so permission bits do not bite");
        hall = saveHallOfFame(data.hallOfFameFile(), sampleHallOfFame());
        settings = writeSettingsFile(data.settingsFile(), oldSettings(), &settingsError);
    }
    QFile::setPermissions(home, QFile::Permissions(0x7755));

    QCOMPARE(settingsError, error);
    if (error == 0) {
        QVERIFY2(hall.ok(), qPrintable(describe(hall)));
        QCOMPARE(settings, SettingsSave::Saved);
        QCOMPARE(readFile(data.hallOfFameFile()), encodeHallOfFame(sampleHallOfFame()));
        QCOMPARE(readFile(data.settingsFile()), encodeSettingsFile(oldSettings()));
    } else {
        // The problem is told on the hall of fame's own path, although it was a folder above it
        // that could not be made.
        verifyProblem(hall, Step::Create, data.hallOfFameFile());
        QCOMPARE(hall.problem->error, error);
        QCOMPARE(settings, SettingsSave::CannotCreate);
        QVERIFY(!QFileInfo::exists(data.path()));
    }
}

// Readable by all, writable by the player, as any file the player makes.
void FaultsTest::newFileTakesTheUsualMode()
{
    QTemporaryDir dir;
    const QString hallPath = QDir(dir.path()).filePath(HallOfFameFileName);
    // The umask belongs to the whole process, so it is put back right after the save, before a
    // failed check can leave the function. With 022 a usual new file of 0666 ends up as 0644; a
    // temporary's stricter mode must not be passed on to the file.
    const mode_t oldMask = umask(022);
    const FileResult saved = saveHallOfFame(hallPath, defaultHallOfFame(Today));
    umask(oldMask);
    QVERIFY2(saved.ok(), qPrintable(describe(saved)));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(hallPath).constData(), &st), 0);
    QCOMPARE(QString::number(st.st_mode & 07777, 8), QStringLiteral("644"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The class is declared in a
// source file, which is why the moc output has to be included after it.
QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_robustness_faults.moc"
