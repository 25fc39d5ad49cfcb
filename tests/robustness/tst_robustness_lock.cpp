/*
 * Checks what becomes of a data folder when several games, or other programs, use it at once: no
 * hall-of-fame entry and no played game may be lost, and a lock that cannot be had must not stop a
 * save. The rivals are two Game objects in this process, two helper processes, or lock files made
 * by hand under the lock's own name. Results are read back from the disk, so a save that went
 * nowhere shows. A game reads the folder when it starts, so each test depends on what was in
 * place, or which games were running, before the first change.
 */
#include "HangGuard.h"
#include "NonRegularFile.h"
#include "RunAsNobody.h"
#include "TestFiles.h"

#include "engine/EngineFixture.h"
#include "records/HallOfFameFile.h"
#include "records/SaveLock.h"
#include "records/SettingsFile.h"

#include <QLockFile>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <sys/file.h>
#include <thread>
#include <utime.h>

Q_DECLARE_METATYPE(NotRegular)

namespace {

constexpr int Rounds = 10;
// Two processes with five entries each make ten, as many as the list has places, so the expected
// list holds no defaults. Fewer would need defaults at its end, more would push entries out.
constexpr int EntriesEach = 5;
constexpr int ProcessWaitMs = 30'000;

const QDate Today(2026, 12, 22);

QString lockPath(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(SaveLockName));
}

// "name points" for each place, best first.
QStringList placesOf(const HallOfFame& table)
{
    QStringList places;
    for (const HallOfFameEntry& entry : table)
        places << QStringLiteral("%1 %2").arg(entry.name).arg(entry.points);
    return places;
}

QStringList placesOnDisk(const QString& folder)
{
    HallOfFame table{};
    const FileResult loaded = loadHallOfFame(DataFolder(folder).hallOfFameFile(), table, Today);
    // A list that cannot be read comes back as one line telling why, so the caller's comparison
    // fails with the reason in its output.
    return loaded.ok() ? placesOf(table) : QStringList{describe(loaded)};
}

// The defaults from the given place on: B3 with 10000 points at place 1, 9000 at place 2 …
QStringList defaultPlaces(int from, int count)
{
    QStringList places;
    // With ten places, defaultPlaces(2, 7) covers places 2 to 8: (10 + 1 - 2) * 1000 = 9000 down
    // to (10 + 1 - 8) * 1000 = 3000.
    for (int place = from; place < from + count; ++place)
        places << QStringLiteral("B3 %1").arg((HallOfFameSize + 1 - place) * 1000);
    return places;
}

// A second game on the fixture's folder, started as the program starts it.
struct SecondGame {
    // The host stands before the game because members are made in this order, and the game's
    // constructor is given the host.
    FakeHost host;
    Game game;
    explicit SecondGame(const EngineFixture& first) : game(host, DataFolder(first.dir.path()))
    {
        game.setToday([] { return Today; });
        game.start();
    }
};

// Ends a game with the given score. The answer has to be in the host before restart(), which
// closes the old game and asks for the name; an empty name declines the place.
void finishWith(FakeHost& host, Game& game, qint32 score, const QString& name)
{
    host.nameAnswer = name;
    GameState s = game.state();
    s.score = score;
    game.setState(s);
    game.restart();
}

}  // namespace

class LockTest : public QObject {
    Q_OBJECT

private slots:
    void twoGamesKeepBothEntries_data();
    void twoGamesKeepBothEntries();
    void twoProcessesKeepEveryEntry();
    void settingsOfTheLastToSaveStay();
    void everyGamePlayedIsCounted_data();
    void everyGamePlayedIsCounted();
    void liveLockIsNeverTaken();
    void lockOfAnotherProgramIsNotWaitedOut_data();
    void lockOfAnotherProgramIsNotWaitedOut();
    void deadLockIsTakenAtOnce_data();
    void deadLockIsTakenAtOnce();
    void saveGoesOnWithoutALock_data();
    void saveGoesOnWithoutALock();
    void startRemovesOnlyStaleTemporaries_data();
    void startRemovesOnlyStaleTemporaries();
};

void LockTest::twoGamesKeepBothEntries_data()
{
    QTest::addColumn<int>("firstScore");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<int>("secondScore");
    QTest::addColumn<QStringList>("places");
    // Both results beat the best default of 10000, so the defaults from 10000 to 3000 stay and
    // those with 2000 and 1000 drop off.
    QTest::newRow("the second lower") << 15000 << "Második Béla" << 12000
                                      << QStringList{"Első Aladár 15000", "Második Béla 12000"} + defaultPlaces(1, 8);
    QTest::newRow("the second higher") << 12000 << "Második Béla" << 15000
                                       << QStringList{"Második Béla 15000", "Első Aladár 12000"} + defaultPlaces(1, 8);
    // The result entered later stands above an equal one. Place 1 keeps its 10000, the two with
    // 9500 follow, then seven defaults from 9000 to 3000 fill the ten places.
    QTest::newRow("a tie goes above") << 9500 << "Második Béla" << 9500
                                      << defaultPlaces(1, 1) + QStringList{"Második Béla 9500", "Első Aladár 9500"}
                                             + defaultPlaces(2, 7);
    QTest::newRow("the second declines") << 15000 << "" << 12000
                                         << QStringList{"Első Aladár 15000"} + defaultPlaces(1, 9);
    // In the second's own list 1000 points tie with the last default and earn place 10. On the
    // disk the first's entry has already moved that default out, the last place now holds 2000,
    // and the second's entry no longer fits.
    QTest::newRow("the first pushed the second out")
        << 15000 << "Második Béla" << 1000 << QStringList{"Első Aladár 15000"} + defaultPlaces(1, 9);
}

// Both games read the list at their start; the first enters a result, then the second, whose
// list in memory knows nothing of it. The second's dialog still names the place it read.
void LockTest::twoGamesKeepBothEntries()
{
    QFETCH(int, firstScore);
    QFETCH(QString, secondName);
    QFETCH(int, secondScore);
    QFETCH(QStringList, places);
    EngineFixture first;
    // Has to start before the first game finishes, or it would read the first's entry and there
    // would be nothing to merge.
    SecondGame second(first);

    finishWith(first.host, first.game, firstScore, QStringLiteral("Első Aladár"));
    finishWith(second.host, second.game, secondScore, secondName);

    // The name is asked for in every row, also where the entry then finds no place on the disk,
    // because the question goes by the list in memory.
    QCOMPARE(second.host.nameRequests.size(), 1);
    QCOMPARE(placesOnDisk(first.dir.path()), places);
    QCOMPARE(placesOf(second.game.state().hallOfFame), places);  // what its hall-of-fame window shows
    QVERIFY(first.game.takeProblems().isEmpty());
    QVERIFY(second.game.takeProblems().isEmpty());
}

// Two programs enter results as fast as they can, started at the same moment: every one of the
// ten stays, round after round.
void LockTest::twoProcessesKeepEveryEntry()
{
    // Best first, the two names alternate: Bori 5 with 20010, Anna 5 with 20009, down to Bori 1
    // with 20002 and Anna 1 with 20001. All points differ, so the order does not depend on who
    // saved first.
    QStringList expected;
    for (int k = EntriesEach; k >= 1; --k)
        expected << QStringLiteral("Bori %1 %2").arg(k).arg(20000 + 2 * k)
                 << QStringLiteral("Anna %1 %2").arg(k).arg(19999 + 2 * k);
    for (int round = 1; round <= Rounds; ++round) {
        QTemporaryDir dir;
        QVERIFY(saveHallOfFame(DataFolder(dir.path()).hallOfFameFile(), defaultHallOfFame(Today)).ok());
        // Declared after the folder, so that on an early return the processes are destroyed, and
        // with that killed, before their folder is removed.
        QProcess anna, bori;
        anna.start(QStringLiteral(HALL_ENTRIES_PATH), {dir.path(), "Anna", "20001", QString::number(EntriesEach)});
        bori.start(QStringLiteral(HALL_ENTRIES_PATH), {dir.path(), "Bori", "20002", QString::number(EntriesEach)});
        QVERIFY(anna.waitForStarted() && bori.waitForStarted());
        // The starting signal, given only once both processes are running, so that neither gets
        // its entries in before the other is up.
        QVERIFY(QFile(dir.filePath("go")).open(QIODevice::WriteOnly));
        for (QProcess* p : {&anna, &bori}) {
            QVERIFY(p->waitForFinished(ProcessWaitMs));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     p->readAllStandardError().constData());
        }
        QCOMPARE(placesOnDisk(dir.path()), expected);
        // Neither a lock file nor a temporary file may be left once both have finished.
        QCOMPARE(entries(dir.path()), (QStringList{"go", HallOfFameFileName}));
    }
}

// Settings are one player's choices, not a list to merge: the game that saves last wins.
void LockTest::settingsOfTheLastToSaveStay()
{
    EngineFixture first;
    SecondGame second(first);
    first.edit([](GameState& s) { s.settings.noCrate = true; });
    // This state is copied from a game that knows nothing of the first's noCrate, so the
    // comparison at the end also shows that the first's choice is not mixed in.
    GameState s = second.game.state();
    s.settings.noChoiceGift = true;
    second.game.setState(s);

    QCOMPARE(first.game.saveSettings(), SettingsSave::Saved);
    QCOMPARE(second.game.saveSettings(), SettingsSave::Saved);
    const std::optional<StoredSettings> onDisk = readSettingsFile(DataFolder(first.dir.path()).settingsFile());
    QVERIFY(onDisk.has_value());
    QCOMPARE(onDisk->settings, s.settings);
}

void LockTest::everyGamePlayedIsCounted_data()
{
    QTest::addColumn<int>("firstGames");
    QTest::addColumn<int>("secondGames");
    QTest::addColumn<bool>("firstSavesMidway");
    QTest::newRow("one game each") << 1 << 1 << false;
    QTest::newRow("three and none") << 3 << 0 << false;
    // Comes to 104: two games saved midway, one more by the first and one by the second. The
    // first's last save must add only its third game, as the other two are in the file already.
    QTest::newRow("the first also saves in the middle") << 2 << 1 << true;
}

// Two games started on a folder that counts 100 games: whatever each plays, and however often it
// saves, the file counts every game of both. A game with a move counts once saved.
void LockTest::everyGamePlayedIsCounted()
{
    QFETCH(int, firstGames);
    QFETCH(int, secondGames);
    QFETCH(bool, firstSavesMidway);
    QTemporaryDir dir;
    const QString path = DataFolder(dir.path()).settingsFile();
    QCOMPARE(writeSettingsFile(path, {Settings::defaults(), 100}), SettingsSave::Saved);
    FakeHost firstHost, secondHost;
    Game first(firstHost, DataFolder(dir.path()));
    Game second(secondHost, DataFolder(dir.path()));
    first.start();
    second.start();
    const auto play = [](Game& game, int games) {
        for (int n = 0; n < games; ++n) {
            GameState s = game.state();
            // Any number but zero will do; a game without a move would not count.
            s.moveCount = 7;
            game.setState(s);
            game.restart();
        }
    };

    play(first, firstGames);
    if (firstSavesMidway) {
        QCOMPARE(first.saveSettings(), SettingsSave::Saved);
        play(first, 1);
    }
    play(second, secondGames);
    // The second saves first, so the first's save then meets a number that has moved on since it
    // last read or wrote the file.
    QCOMPARE(second.saveSettings(), SettingsSave::Saved);
    QCOMPARE(first.saveSettings(), SettingsSave::Saved);

    const int played = firstGames + (firstSavesMidway ? 1 : 0) + secondGames;
    QCOMPARE(readSettingsFile(path)->gameNumber, quint16(100 + played));
    QVERIFY(first.takeProblems().isEmpty());
    QVERIFY(second.takeProblems().isEmpty());
}

// Past the time after which a dead holder's lock counts as stale, a live holder keeps it.
void LockTest::liveLockIsNeverTaken()
{
    QTemporaryDir dir;
    const SaveLock held(dir.path());
    QVERIFY(held.held());
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // The holder is still in scope and the lock is 400 ms old by now. Waiting up to 600 ms more
    // lets it grow to about a second, and the attempt must still fail.
    const SaveLock other(dir.path(), std::chrono::milliseconds(600));
    QVERIFY(!other.held());
    QVERIFY(QFileInfo::exists(lockPath(dir.path())));
}

void LockTest::lockOfAnotherProgramIsNotWaitedOut_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("an empty lock file") << QByteArray();
    // Laid out as QLockFile writes it, with the process number on the first line. The number is
    // far above what a system hands out, so no running process has it.
    QTest::newRow("one naming a process that is gone") << QByteArray("2147483646\nbimbula\n\n");
    QTest::newRow("no lock file of a game's") << QByteArray("held by a backup tool\n");
}

// Something that is no game has held the lock file for a while, with flock(), as flock(1) does:
// neither a save nor a game's start waits for it. Both files are saved without the lock, and
// the game tells of it once. The lock file stays as it is.
void LockTest::lockOfAnotherProgramIsNotWaitedOut()
{
    QFETCH(QByteArray, contents);
    const HangGuard guard;
    EngineFixture f(false);
    const QString lock = lockPath(f.dir.path());
    QFile held(lock);
    // Flushed at once, because bytes written later, at the latest on closing, would give the file
    // a new time and undo the ageing below.
    QVERIFY(held.open(QIODevice::WriteOnly) && held.write(contents) == contents.size() && held.flush());
    // The lock belongs to this open file, so it lasts until the end of the test. LOCK_NB makes a
    // failure show at once instead of waiting.
    QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    const utimbuf old{time(nullptr) - 60, time(nullptr) - 60};
    QCOMPARE(utime(QFile::encodeName(lock).constData(), &old), 0);

    // Would be ready to wait an hour, so getting past this line at all shows that the age of the
    // lock file ended the wait.
    const SaveLock patient(f.dir.path(), std::chrono::hours(1));
    QVERIFY(!patient.held());
    const FileProblem locked{FileProblem::Step::Locked, DataFile::SaveLockFile, lock, 0, 0, {}};
    QCOMPARE(patient.problem(), std::optional<FileProblem>(locked));

    f.game.start();
    // Taking the problems also empties the list, so the check after the two saves sees only what
    // is told anew, which must be nothing.
    QCOMPARE(f.game.takeProblems(), QList<FileProblem>{locked});
    finishWith(f.host, f.game, 20000, QStringLiteral("Türelmetlen Tünde"));
    QCOMPARE(f.game.saveSettings(), SettingsSave::Saved);
    QVERIFY(f.game.takeProblems().isEmpty());
    QCOMPARE(placesOnDisk(f.dir.path()).constFirst(), QStringLiteral("Türelmetlen Tünde 20000"));
    QVERIFY(readSettingsFile(DataFolder(f.dir.path()).settingsFile()).has_value());
    QCOMPARE(readFile(lock), contents);
}

void LockTest::deadLockIsTakenAtOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("left by a killed save") << QByteArray("2147483646\nrobust_save_loop\nsomewhere\n");
    QTest::newRow("killed as it made it: empty") << QByteArray();
}

// Whatever a killed save left under the lock's name must give way at the first attempt, and
// nothing of it may remain afterwards.
void LockTest::deadLockIsTakenAtOnce()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    // The second name is the lock QLockFile takes while it removes a stale one. With both left
    // behind, the stale guard has to be cleared before the lock itself can be.
    for (const QString& path : {lockPath(dir.path()), lockPath(dir.path()) + ".rmlock"}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        // Closed before the time is set, since writing out buffered bytes afterwards would make
        // the file new again.
        file.close();
        // A second old: the game that left it is long gone.
        const utimbuf old{time(nullptr) - 1, time(nullptr) - 1};
        QCOMPARE(utime(QFile::encodeName(path).constData(), &old), 0);
    }
    {
        // No waiting time, so the lock must be had without a pause. The inner block releases it
        // before the folder is looked at.
        const SaveLock lock(dir.path(), std::chrono::milliseconds(0));
        QVERIFY(lock.held());
    }
    QCOMPARE(entries(dir.path()), QStringList());
}

void LockTest::saveGoesOnWithoutALock_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a read-only folder") << "read-only";
    QTest::newRow("a FIFO by the lock's name") << "fifo";
    QTest::newRow("a folder by the lock's name") << "folder";
    QTest::newRow("a link by the lock's name") << "link";
}

// Wherever there can be no lock file, both files are saved all the same; whatever stands at
// the lock's name is left alone.
void LockTest::saveGoesOnWithoutALock()
{
    QFETCH(QString, what);
    const HangGuard guard;
    QTemporaryDir base;
    // QTemporaryDir makes its folder for the owner alone. These bits, like mode 755, let the user
    // nobody pass through to the game's folder below.
    QFile::setPermissions(base.path(), QFile::Permissions(0x7755));
    const QString folder = QDir(base.path()).filePath("game");
    QVERIFY(QDir().mkdir(folder));
    const DataFolder data(folder);
    for (const QString& path : {data.hallOfFameFile(), data.settingsFile()}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Readable and writable for everyone: in a read-only folder no temporary file can be made
        // or renamed, so nobody must be able to write into the files themselves.
        file.setPermissions(QFile::Permissions(0x6666));
    }
    std::optional<NonRegularFile> notRegular;
    if (what == "fifo")
        notRegular.emplace(NotRegular::Fifo, lockPath(folder));
    else if (what == "folder")
        notRegular.emplace(NotRegular::Directory, lockPath(folder));
    else if (what == "link")
        notRegular.emplace(NotRegular::LinkToFifo, lockPath(folder));
    if (notRegular && !notRegular->failure().isEmpty())
        QSKIP(qPrintable(notRegular->failure()));

    // Kept outside the block so that the results can be checked after nobody is gone, with the
    // test's own rights back.
    FileResult hall;
    SettingsSave settings;
    {
        std::optional<RunAsNobody> nobody;
        if (what == "read-only") {
            // Has to come before the change of user, as nobody does not own the folder and could
            // not change its bits.
            QFile::setPermissions(folder, QFile::Permissions(0x5555));
            nobody.emplace();
            if (!nobody->permissionsApply())
                QSKIP("root cannot become nobody here, so permission bits do not bite");
        }
        // First shows that the lock really is out of reach here; otherwise the saves below would
        // prove nothing.
        const SaveLock lock(folder, std::chrono::milliseconds(0));
        QVERIFY(!lock.held());
        hall = saveHallOfFame(data.hallOfFameFile(), defaultHallOfFame(Today));
        settings = writeSettingsFile(data.settingsFile(), {Settings::defaults(), 2});
    }
    // Gives the folder its write permission back, so that it can be removed with everything in it.
    QFile::setPermissions(folder, QFile::Permissions(0x7755));
    QVERIFY2(hall.ok(), qPrintable(describe(hall)));
    QCOMPARE(settings, SettingsSave::Saved);
    QCOMPARE(placesOnDisk(folder), defaultPlaces(1, HallOfFameSize));
    if (notRegular)
        QCOMPARE(notRegular->check(), QString());
}

// Only a regular file named after a data file, with a dot, exactly six letters and ".tmp", counts
// as left behind. Most rows break one part of the name; the last three have a fitting name and are
// spared for what they are.
void LockTest::startRemovesOnlyStaleTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("the hall of fame's") << "HISCORE.DAT.AbCdEf.tmp"
                                        << "file" << true;
    QTest::newRow("the settings'") << "settings.dat.QwErTy.tmp"
                                   << "file" << true;
    QTest::newRow("five letters") << "HISCORE.DAT.abcde.tmp"
                                  << "file" << false;
    QTest::newRow("seven letters") << "HISCORE.DAT.abcdefg.tmp"
                                   << "file" << false;
    QTest::newRow("a digit") << "settings.dat.abc1de.tmp"
                             << "file" << false;
    QTest::newRow("other case") << "hiscore.dat.AbCdEf.tmp"
                                << "file" << false;
    QTest::newRow("a backup") << "HISCORE.DAT.backup"
                              << "file" << false;
    QTest::newRow("a backup's temporary") << "HISCORE.DAT.backup.AbCdEf.tmp"
                                          << "file" << false;
    QTest::newRow("no dot") << "HISCORE.DATxAbCdEf.tmp"
                            << "file" << false;
    QTest::newRow("another file's") << "scores.txt.AbCdEf.tmp"
                                    << "file" << false;
    QTest::newRow("a folder by such a name") << "HISCORE.DAT.Folder.tmp"
                                             << "folder" << false;
    QTest::newRow("a link by such a name") << "settings.dat.Linkto.tmp"
                                           << "link" << false;
    QTest::newRow("a FIFO by such a name") << "HISCORE.DAT.Fifoab.tmp"
                                           << "fifo" << false;
}

// A game's start removes what saves killed halfway left, and nothing else.
void LockTest::startRemovesOnlyStaleTemporaries()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    if (QtFileCode && name == QLatin1String("HISCORE.DAT.backup"))
        QSKIP("QSaveFile's temporaries end in their six letters, so Qt's file code takes this for one");
    const HangGuard guard;
    // Not started yet, so that the data files and the stray are there when the game first looks at
    // the folder.
    EngineFixture f(false);
    const QDir dir(f.dir.path());
    QVERIFY(saveHallOfFame(dir.filePath(HallOfFameFileName), defaultHallOfFame(Today)).ok());
    QVERIFY(writeSettingsFile(dir.filePath(SettingsFileName), {Settings::defaults(), 5}) == SettingsSave::Saved);
    // Comes after the skip above, which compares the name as the table spells it. From here on the
    // name is the one the file code in use would give.
    name = temporaryName(name);
    const QString path = dir.filePath(name);
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath("kept");
    std::optional<NonRegularFile> notRegular;
    if (kind == "file") {
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    } else if (kind == "folder") {
        notRegular.emplace(NotRegular::Directory, path);
    } else if (kind == "fifo") {
        notRegular.emplace(NotRegular::Fifo, path);
    } else {
        QVERIFY(QFile(linked).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(linked, path));
    }

    f.game.start();

    // exists() follows a link and is false when its target is gone, so isSymLink() is asked too: a
    // link that lost its target still counts as there.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    if (notRegular)
        QCOMPARE(notRegular->check(), QString());
    // Removing through the link would take the file it points to, so that file is looked at as
    // well.
    if (kind == "link")
        QVERIFY(QFileInfo::exists(linked));
    // The number written before the start shows that the clean-up left the settings readable and
    // that the game took them up.
    QCOMPARE(f.state().gameNumber, quint16(5));
    QCOMPARE(placesOnDisk(dir.path()), defaultPlaces(1, HallOfFameSize));
    QStringList rest = entries(dir.path());
    // Does nothing when the stray has been removed, so one comparison serves both outcomes: just
    // the two data files, and no lock file either.
    rest.removeOne(name);
    QCOMPARE(rest, (QStringList{HallOfFameFileName, SettingsFileName}));
}

QTEST_GUILESS_MAIN(LockTest)
#include "tst_robustness_lock.moc"
