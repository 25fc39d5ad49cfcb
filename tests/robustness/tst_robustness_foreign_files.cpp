// Files at the data files' names that the game did not write, or may write but not read: the
// game destroys none of them.
#include "RunAsNobody.h"
#include "TestFiles.h"

#include "engine/EngineFixture.h"
#include "records/DataFolder.h"
#include "records/HallOfFameFile.h"
#include "records/SettingsFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDate Today(2026, 12, 26);
constexpr char AsideSuffix[] = ".bad-20261226";

using Step = FileProblem::Step;

// Ten results of the player's, unlike the defaults.
HallOfFame playersList()
{
    HallOfFame table;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        table[place - 1].name = QStringLiteral("Hűséges Hugó %1").arg(place);
        table[place - 1].points = 90000 - 5000 * place;
        table[place - 1].date = 46000;
    }
    return table;
}

// Another program's file: text of any length but the formats'.
QByteArray unrelatedBytes(int size)
{
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += "[Desktop Entry]\nName=Valami egészen más\n";
    return bytes.left(size);
}

bool isHall(const QString& file)
{
    return file == QLatin1String(HallOfFameFileName);
}

// What the game reads at its start and at each new game, for either file.
FileResult load(const QString& path)
{
    if (isHall(QFileInfo(path).fileName())) {
        HallOfFame table = playersList();
        return loadHallOfFame(path, table, Today);
    }
    return loadSettingsFile(path, Today).result;
}

// What the game saves: a place for the hall of fame, the settings with a game played.
FileResult save(const QString& path)
{
    if (isHall(QFileInfo(path).fileName())) {
        HallOfFame table = defaultHallOfFame(Today);
        HallOfFameEntry entry;
        entry.name = QStringLiteral("Új Ubul");
        entry.points = 50000;
        return saveHallOfFameEntry(path, table, entry, Today);
    }
    return saveSettingsFile(path, {Settings::defaults(), 1}, 1, Today);
}

FileProblem setAsideProblem(const QString& path, int error, const QString& keptAs)
{
    const DataFile file = isHall(QFileInfo(path).fileName()) ? DataFile::HallOfFameFile : DataFile::SettingsFile;
    return {Step::SetAside, file, path, error, 0, keptAs};
}

struct Owner {
    uid_t uid = 0;
    gid_t gid = 0;
    int mode = 0;
    bool operator==(const Owner&) const = default;
};

Owner ownerOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return {st.st_uid, st.st_gid, int(st.st_mode & 07777)};
}

}  // namespace

class ForeignFilesTest : public QObject {
    Q_OBJECT

private slots:
    void longerFileIsSetAside_data();
    void longerFileIsSetAside();
    void longerFileThatCannotGoIsKept_data();
    void longerFileThatCannotGoIsKept();
    void unreadableFilesAreNeverWrittenOver();
};

void ForeignFilesTest::longerFileIsSetAside_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    for (const char* file : {HallOfFameFileName, SettingsFileName}) {
        for (const char* kind :
             {"one byte more", "twice as long", "2 GB", "a link to another program's file", "the day's name taken"})
            QTest::addRow("%s, %s", file, kind) << QString::fromLatin1(file) << QString::fromLatin1(kind);
    }
}

// Longer than its format, it is no file of the game's. Before anything is written it goes aside
// in its folder (a link itself, not what it points to), the player hears where, and the game goes
// on with a fresh file; the next save leaves it where it went.
void ForeignFilesTest::longerFileIsSetAside()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QTemporaryDir dir, elsewhere;
    const QString path = QDir(dir.path()).filePath(file);
    const int format = isHall(file) ? HallOfFameRecordSize * HallOfFameSize : SettingsFileSize;
    const QByteArray original = kind == "one byte more" ? unrelatedBytes(format + 1)
                                : kind == "twice as long"
                                    ? (isHall(file) ? encodeHallOfFame(playersList()) : unrelatedBytes(32)).repeated(2)
                                    : unrelatedBytes(1409);
    const QString target = elsewhere.filePath("other.desktop");
    QString keptAs = path + QLatin1String(AsideSuffix);
    if (kind == "a link to another program's file") {
        QVERIFY(writeFile(target, original));
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(writeFile(path, original));
    }
    if (kind == "2 GB")
        QCOMPARE(::truncate(QFile::encodeName(path).constData(), off_t(1) << 31), 0);
    if (kind == "the day's name taken") {
        QVERIFY(writeFile(keptAs, "the player's own"));
        keptAs += QLatin1String("-2");
    }
    const QStringList before = entries(dir.path());

    const FileResult loaded = load(path);
    QVERIFY2(loaded.ok(), qPrintable(describe(loaded)));
    QCOMPARE(loaded.notices, QList<FileProblem>{setAsideProblem(path, 0, keptAs)});
    const FileResult saved = save(path);
    QVERIFY2(saved.ok(), qPrintable(describe(saved)));
    QVERIFY(saved.notices.isEmpty());

    QCOMPARE(QFileInfo(path).size(), qint64(format));
    if (kind == "a link to another program's file") {
        QCOMPARE(QFileInfo(keptAs).symLinkTarget(), target);
        QCOMPARE(readFile(target), original);
    } else if (kind == "2 GB") {
        QCOMPARE(QFileInfo(keptAs).size(), qint64(1) << 31);
        QFile aside(keptAs);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.read(original.size()), original);
    } else {
        QCOMPARE(readFile(keptAs), original);
    }
    QStringList expected = before;
    expected << QFileInfo(keptAs).fileName();
    expected.sort();
    QCOMPARE(entries(dir.path()), expected);
}

void ForeignFilesTest::longerFileThatCannotGoIsKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the hall of fame") << QString::fromLatin1(HallOfFameFileName);
    QTest::newRow("the settings") << QString::fromLatin1(SettingsFileName);
}

// In a folder the player may not change, a longer file cannot go aside: it is told why, the game
// shows the defaults, and no save writes over it.
void ForeignFilesTest::longerFileThatCannotGoIsKept()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(file);
    const QByteArray original = unrelatedBytes(1409);
    QVERIFY(writeFile(path, original));
    QFile::setPermissions(path, QFile::Permissions(0x6666));

    FileResult loaded, saved;
    {
        ReadOnlyDirectory readOnly(dir.path());
        QFile::setPermissions(path, QFile::Permissions(0x6666));
        RunAsNobody nobody;
        if (!nobody.permissionsApply())
            QSKIP("root cannot become nobody here, so permission bits do not bite");
        loaded = load(path);
        saved = save(path);
    }

    QCOMPARE(loaded.problem, std::optional<FileProblem>(setAsideProblem(path, EACCES, {})));
    QCOMPARE(saved.problem, loaded.problem);
    QCOMPARE(readFile(path), original);
    QCOMPARE(entries(dir.path()), QStringList{file});
}

// Another user's files, writable but not readable by the player (0222): the list and the count of
// games on disk are unknown, so neither is written over. The hall of fame tells once, the settings
// each time they are saved, and both files stay as they were, whose they were.
void ForeignFilesTest::unreadableFilesAreNeverWrittenOver()
{
    if (QtFileCode)
        QSKIP("Qt words an unreadable file's failure as an I/O error");
    if (geteuid() != 0)
        QSKIP("the files must be another user's");
    EngineFixture f(false);
    QFile::setPermissions(f.dir.path(), QFile::Permissions(0x7777));
    const DataFolder folder(f.dir.path());
    const QByteArray hallBytes = encodeHallOfFame(playersList());
    const QByteArray settingsBytes = encodeSettingsFile({Settings::defaults(), 321});
    QVERIFY(writeFile(folder.hallOfFameFile(), hallBytes));
    QVERIFY(writeFile(folder.settingsFile(), settingsBytes));
    for (const QString& path : {folder.hallOfFameFile(), folder.settingsFile()})
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0222), 0);
    const Owner owner{0, 0, 0222};

    QList<FileProblem> atStart, atEnd, atSave;
    SettingsSave saved = SettingsSave::Saved;
    {
        RunAsNobody nobody;
        if (!nobody.permissionsApply())
            QSKIP("root cannot become nobody here, so permission bits do not bite");
        f.game.start();
        atStart = f.game.takeProblems();
        f.host.nameAnswer = QStringLiteral("Vesztes Vendel");
        f.edit([](GameState& s) {
            s.score = 95000;
            s.moveCount = 3;
        });
        f.game.restart();
        atEnd = f.game.takeProblems();
        saved = f.game.saveSettings();
        atSave = f.game.takeProblems();
    }

    QCOMPARE(atStart,
             (QList<FileProblem>{{Step::Open, DataFile::HallOfFameFile, folder.hallOfFameFile(), EACCES, 0, {}}}));
    QCOMPARE(f.state().hallOfFame[0].name, QStringLiteral("B3"));  // shown meanwhile: the default list
    QCOMPARE(f.host.nameRequests.size(), 1);
    QVERIFY(atEnd.isEmpty());
    QCOMPARE(saved, SettingsSave::CannotCreate);
    QCOMPARE(atSave,
             (QList<FileProblem>{{Step::Create, DataFile::SettingsFile, folder.settingsFile(), EACCES, 0, {}}}));
    QCOMPARE(readFile(folder.hallOfFameFile()), hallBytes);
    QCOMPARE(readFile(folder.settingsFile()), settingsBytes);
    QCOMPARE(ownerOf(folder.hallOfFameFile()), owner);
    QCOMPARE(ownerOf(folder.settingsFile()), owner);
    QCOMPARE(entries(f.dir.path()), (QStringList{HallOfFameFileName, SettingsFileName}));
}

QTEST_GUILESS_MAIN(ForeignFilesTest)
#include "tst_robustness_foreign_files.moc"
