#include "HangGuard.h"
#include "NonRegularFile.h"
#include "TestFiles.h"

#include "engine/EngineFixture.h"
#include "records/HallOfFameFile.h"
#include "records/KeeperLock.h"
#include "records/SettingsFile.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(NotRegular)

namespace {

const QDate Today(2024, 3, 15);

using Step = FileProblem::Step;

void nonRegularRows()
{
    QTest::addColumn<NotRegular>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("FIFO") << NotRegular::Fifo << NotRegularFile;
    QTest::newRow("socket") << NotRegular::Socket << NotRegularFile;
    QTest::newRow("folder") << NotRegular::Directory << EISDIR;
    QTest::newRow("link to a FIFO") << NotRegular::LinkToFifo << NotRegularFile;
    QTest::newRow("link to a device") << NotRegular::LinkToDevice << NotRegularFile;
    QTest::newRow("link to a folder") << NotRegular::LinkToDirectory << EISDIR;
    QTest::newRow("link to nothing") << NotRegular::DanglingLink << LinkToNothing;
}

// What a link holds, as written.
QString linkText(const QString& path)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(text, int(n)));
}

FileProblem hallProblem(Step step, const QString& path, int error)
{
    return {step, DataFile::HallOfFameFile, path, error, 0, {}};
}

}  // namespace

class NonRegularFilesTest : public QObject {
    Q_OBJECT

private slots:
    void hallOfFameIsNeverOpened_data() { nonRegularRows(); }
    void hallOfFameIsNeverOpened();
    void settingsAreNeverOpened_data() { nonRegularRows(); }
    void settingsAreNeverOpened();
    void gameInPlayIsNeverOpened_data() { nonRegularRows(); }
    void gameInPlayIsNeverOpened();
    void gameStartsAndPlaysBesideThem_data();
    void gameStartsAndPlaysBesideThem();
    void linkToAFileIsFollowed_data();
    void linkToAFileIsFollowed();
};

// Loading is the error box and shows the default list, saving is refused; what is there stays
// as it was.
void NonRegularFilesTest::hallOfFameIsNeverOpened()
{
    QFETCH(NotRegular, kind);
    QFETCH(int, error);
    const HangGuard guard;
    QTemporaryDir dir;
    const QString path = DataFolder(dir.path()).hallOfFameFile();
    const NonRegularFile notRegular(kind, path);
    if (!notRegular.failure().isEmpty())
        QSKIP(qPrintable(notRegular.failure()));

    HallOfFame table = sampleHallOfFame();
    const FileResult loaded = loadHallOfFame(path, table, Today);
    QCOMPARE(loaded.problem, hallProblem(Step::Open, path, error));
    QCOMPARE(encodeHallOfFame(table), encodeHallOfFame(defaultHallOfFame(Today)));

    QCOMPARE(saveHallOfFame(path, table).problem, hallProblem(Step::Create, path, error));
    // A place earned is not saved either: the list cannot be read to take it.
    HallOfFameEntry entry;
    entry.name = QStringLiteral("Új Ubul");
    entry.points = 50000;
    QCOMPARE(saveHallOfFameEntry(path, table, entry, Today).problem, hallProblem(Step::Open, path, error));

    QCOMPARE(notRegular.check(), QString());
    QCOMPARE(entries(dir.path()), QStringList{HallOfFameFileName});
}

// The defaults without a word; saving is refused.
void NonRegularFilesTest::settingsAreNeverOpened()
{
    QFETCH(NotRegular, kind);
    QFETCH(int, error);
    const HangGuard guard;
    QTemporaryDir dir;
    const QString path = DataFolder(dir.path()).settingsFile();
    const NonRegularFile notRegular(kind, path);
    if (!notRegular.failure().isEmpty())
        QSKIP(qPrintable(notRegular.failure()));

    QVERIFY(!readSettingsFile(path).has_value());
    int why = 0;
    QCOMPARE(writeSettingsFile(path, {Settings::defaults(), 3}, &why), SettingsSave::CannotCreate);
    QCOMPARE(why, error);

    QCOMPARE(notRegular.check(), QString());
    QCOMPARE(entries(dir.path()), QStringList{SettingsFileName});
}

// Where the game in play would be kept: a new game starts, is told once that it cannot be
// resumed and once that it cannot be kept, and plays on; nothing is written into the thing,
// nor is it set aside.
void NonRegularFilesTest::gameInPlayIsNeverOpened()
{
    QFETCH(NotRegular, kind);
    QFETCH(int, error);
    const HangGuard guard;
    EngineFixture f(false);
    const QString path = DataFolder(f.dir.path()).gameInPlayFile();
    const NonRegularFile thing(kind, path);
    if (!thing.failure().isEmpty())
        QSKIP(qPrintable(thing.failure()));

    f.game.start();
    QCOMPARE(f.game.takeProblems(), (QList<FileProblem>{{Step::Open, DataFile::GameInPlayFile, path, error, 0, {}}}));
    QCOMPARE(f.state().moveCount, quint8(0));
    for (int skip = 1; skip <= 2; ++skip) {
        f.game.skipColour();
        f.game.keepGameInPlay();
        f.game.waitUntilKept();
        const QList<FileProblem> told = f.game.takeProblems();
        if (skip == 1)
            QCOMPARE(told, (QList<FileProblem>{{Step::Create, DataFile::GameInPlayFile, path, error, 0, {}}}));
        else
            QCOMPARE(told, QList<FileProblem>());
    }
    QCOMPARE(thing.check(), QString());
    QStringList rest = entries(f.dir.path());
    rest.removeIf([](const QString& name) { return KeeperLock::isLockName(name, QLatin1String(GameInPlayFileName)); });
    QCOMPARE(rest, (QStringList{GameInPlayFileName, HallOfFameFileName}));
}

void NonRegularFilesTest::gameStartsAndPlaysBesideThem_data()
{
    QTest::addColumn<NotRegular>("kind");
    QTest::newRow("FIFOs") << NotRegular::Fifo;
    QTest::newRow("sockets") << NotRegular::Socket;
    QTest::newRow("folders") << NotRegular::Directory;
    QTest::newRow("links to a device") << NotRegular::LinkToDevice;
}

// Neither file is a regular file: the game starts with the default settings, tells only of the hall
// of fame, once, and plays on; a place cannot be saved. The settings' save, which the player asks
// for, tells each time. Once the hall of fame has worked in between, the same fault is told again.
void NonRegularFilesTest::gameStartsAndPlaysBesideThem()
{
    QFETCH(NotRegular, kind);
    const HangGuard guard;
    EngineFixture f(false);
    const DataFolder folder(f.dir.path());
    std::optional<NonRegularFile> hall(std::in_place, kind, folder.hallOfFameFile());
    const NonRegularFile settings(kind, folder.settingsFile());
    if (!hall->failure().isEmpty() || !settings.failure().isEmpty())
        QSKIP(qPrintable(hall->failure() + settings.failure()));
    const auto steps = [&f] {
        QList<std::pair<Step, DataFile>> told;
        for (const FileProblem& problem : f.game.takeProblems())
            told << std::pair{problem.step, problem.file};
        return told;
    };
    using Told = QList<std::pair<Step, DataFile>>;

    f.game.start();
    QCOMPARE(steps(), (Told{{Step::Open, DataFile::HallOfFameFile}}));
    QCOMPARE(f.state().settings, Settings::defaults());
    QCOMPARE(f.state().life, 10);

    f.host.nameAnswer = QStringLiteral("Kitartó Kata");
    f.edit([](GameState& s) { s.score = 20000; });
    f.game.restart();
    QCOMPARE(f.host.nameRequests.size(), 1);
    f.game.restart();
    QCOMPARE(steps(), Told{});  // neither the refused place nor the next games' loads tell again

    for (int save = 1; save <= 2; ++save) {
        QCOMPARE(f.game.saveSettings(), SettingsSave::CannotCreate);
        QCOMPARE(steps(), (Told{{Step::Create, DataFile::SettingsFile}}));
    }
    QCOMPARE(hall->check(), QString());
    QCOMPARE(settings.check(), QString());
    QCOMPARE(entries(f.dir.path()), (QStringList{HallOfFameFileName, SettingsFileName}));

    // Gone, then back: the next game makes a new list, and the fault, once back, is told again.
    hall.reset();
    QVERIFY(QFile::remove(folder.hallOfFameFile()) || QDir(folder.hallOfFameFile()).removeRecursively());
    f.game.restart();
    QCOMPARE(steps(), Told{});
    QVERIFY(QFile::remove(folder.hallOfFameFile()));
    hall.emplace(kind, folder.hallOfFameFile());
    f.game.restart();
    QCOMPARE(steps(), (Told{{Step::Open, DataFile::HallOfFameFile}}));
}

void NonRegularFilesTest::linkToAFileIsFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("absolute link") << "ABSOLUTE";
    QTest::newRow("relative link") << "../files/data";
    QTest::newRow("link to a link") << "../files/link";
}

// Editors do the same: the file the link points to is replaced, beside itself, and the link
// stays a link.
void NonRegularFilesTest::linkToAFileIsFollowed()
{
    QFETCH(QString, link);
    QTemporaryDir base;
    const QDir root(base.path());
    QVERIFY(root.mkdir("game") && root.mkdir("files"));
    const QString target = root.filePath("files/data");
    if (link == "ABSOLUTE")
        link = target;
    QVERIFY(QFile::link("data", root.filePath("files/link")));
    const DataFolder folder(root.filePath("game"));
    const StoredSettings stored{Settings::defaults(), 77};

    for (const QString& path : {folder.hallOfFameFile(), folder.settingsFile()}) {
        QFile::remove(target);
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(link, path));
        const bool hall = path == folder.hallOfFameFile();
        if (hall) {
            const FileResult saved = saveHallOfFame(path, sampleHallOfFame());
            QVERIFY2(saved.ok(), qPrintable(describe(saved)));
            HallOfFame table = defaultHallOfFame(Today);
            QVERIFY(loadHallOfFame(path, table, Today).ok());
            QCOMPARE(encodeHallOfFame(table), encodeHallOfFame(sampleHallOfFame()));
        } else {
            QCOMPARE(writeSettingsFile(path, stored), SettingsSave::Saved);
            QCOMPARE(readSettingsFile(path), std::optional<StoredSettings>(stored));
        }
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), hall ? encodeHallOfFame(sampleHallOfFame()) : encodeSettingsFile(stored));
        QCOMPARE(linkText(path), link);
        QCOMPARE(entries(root.filePath("files")), (QStringList{"data", "link"}));
    }
    QCOMPARE(entries(folder.path()), (QStringList{HallOfFameFileName, SettingsFileName}));
}

QTEST_GUILESS_MAIN(NonRegularFilesTest)
#include "tst_robustness_nonregular_files.moc"
