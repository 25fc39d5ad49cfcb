/*
 * Checks how a running game is kept on disk, found again and left alone by other running games.
 * The lowest layer is a fixed layout of 157 bytes with a checksum; above it come lock files named
 * after a keeper number, and on top GameInPlayKeeper, which saves, resumes and drops a game using
 * both. The number stored in the file leads to the lock, and the lock tells whether the game still
 * belongs to someone. Each test works in a temporary folder of its own, and several keepers in one
 * process stand for several running games.
 */
#include "records/DataFolder.h"
#include "records/GameInPlayKeeper.h"
#include "records/HallOfFameFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Every field its own value, so a field at the wrong place shows.
StoredGameInPlay sample()
{
    StoredGameInPlay stored;
    stored.keeper = 0x0123456789abcdef;
    GameInPlay& g = stored.game;
    g.gameNumber = 258;
    // Cells run down the columns: the index is (column - 1) * 10 + row - 1, so column 10, row 10
    // is 99.
    g.cells[0] = 1;    // column 1, row 1
    g.cells[9] = 9;    // column 1, row 10
    g.cells[10] = 10;  // column 2, row 1
    g.cells[99] = 5;   // column 10, row 10
    g.colourOrder = {3, 1, 4, 5, 2};
    g.turn = 4;
    g.holesOnBoard = 1;
    g.holesMade = 200;
    g.peakLife = 17;
    g.moveCount = 255;
    g.giftsTaken = 7;
    g.life = 17;
    g.score = 123456;
    g.lastGain = 34;
    // A negative value shows that the countdown is stored with its sign, as fd ff ff ff.
    g.giftCountdown = -3;
    g.totalTime = {1, 2, 3};
    g.gameTime = {0, 59, 58};
    return stored;
}

// sample() as the file holds it; the checksum is zlib's crc32 of the 153 bytes before it.
QByteArray sampleFile()
{
    // Numbers lie low byte first: 258 is 0x0102 and is stored as 02 01. The cells start at offset
    // 20; ten of column 1, one of column 2, 88 zeros and the last one make 100.
    return hexBytes("42 49 4d 42 55 4c 41 1a"        // BIMBULA, 1A
                    "01 00"                          // version 1
                    "ef cd ab 89 67 45 23 01"        // keeper
                    "02 01"                          // game number 258
                    "01 00 00 00 00 00 00 00 00 09"  // column 1: a ball at the top, a hole at the bottom
                    "0a")                            // column 2: a gift at the top
           + QByteArray(88, '\0')
           + hexBytes("05"                 // column 10: a ball at the bottom
                      "03 01 04 05 02"     // the colour order
                      "04 01 c8 11 ff 07"  // turn, holes, holes made, peak life, moves, gifts
                      "11 00 00 00"        // life 17
                      "40 e2 01 00"        // score 123456
                      "22 00 00 00"        // last gain 34
                      "fd ff ff ff"        // gift countdown -3
                      "01 02 03"           // total time 1:02:03
                      "00 3b 3a"           // game time 0:59:58
                      "ac da 6e 41");      // CRC-32
}

// Takes its own copy, so the rows of a table can all start from the same whole file.
QByteArray withByte(QByteArray bytes, int at, char value)
{
    bytes[at] = value;
    return bytes;
}

// The sample as a version 2 might write it: checksum right, size its own.
QByteArray newerVersion(int extraBytes)
{
    QByteArray bytes = sampleFile();
    // Offset 8 is the low byte of the version, right behind the eight bytes of the magic.
    bytes[8] = 2;
    return bytes + QByteArray(extraBytes, 'x');
}

}  // namespace

class GameInPlayFileTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every test and every row of a table, so no
    // file is carried from one row to the next.
    void init();
    void cleanup();

    void encodesTheDocumentedLayout();
    void readsWhatItWrites();
    void rejectsWhatIsNoGameOfOurs_data();
    void rejectsWhatIsNoGameOfOurs();
    void nothingToReadIsNoDamage();
    void setAsideTakesTheFirstFreeName();

    void keeperLockIsHeldUntilReleased();
    void lockOfAGoneGameIsFree();
    void staleLocksGoAndNothingElse();

    void keepsTheLatestGame();
    void resumedGameIsLeftToItsKeeper();
    void unusableFileIsSetAside_data();
    void unusableFileIsSetAside();
    void dropRemovesOnlyItsOwnGame();
    void failedKeepIsToldOnce();

private:
    // May be called only between init() and cleanup(), as dir_ is empty outside them.
    QString gameFile() const { return DataFolder(dir_->path()).gameInPlayFile(); }
    std::optional<QTemporaryDir> dir_;
};

void GameInPlayFileTest::init()
{
    dir_.emplace();
    QVERIFY(dir_->isValid());
}

void GameInPlayFileTest::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder. Keepers and locks local to a test are gone
    // by then, since cleanup() runs after the test has returned.
    dir_.reset();
}

void GameInPlayFileTest::encodesTheDocumentedLayout()
{
    QCOMPARE(sampleFile().size(), GameInPlayFileSize);
    // Compared as spaced hex text, so a failure shows which byte differs.
    QCOMPARE(encodeGameInPlay(sample()).toHex(' '), sampleFile().toHex(' '));
}

void GameInPlayFileTest::readsWhatItWrites()
{
    // The handmade bytes are read, not the encoder's output, so reading and writing are each held
    // to the same fixed layout.
    QVERIFY(writeFile(gameFile(), sampleFile()));
    const GameInPlayRead read = readGameInPlayFile(gameFile());
    QCOMPARE(read.outcome, GameInPlayRead::Read);
    QVERIFY(read.stored == sample());
}

void GameInPlayFileTest::rejectsWhatIsNoGameOfOurs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("outcome");
    const QByteArray whole = sampleFile();
    const int damaged = GameInPlayRead::Damaged;
    // An empty file counts as damaged, not as missing: something is there that must not be
    // overwritten unseen.
    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("the magic alone") << whole.left(8) << damaged;
    QTest::newRow("cut by a byte") << whole.chopped(1) << damaged;
    QTest::newRow("a byte more") << whole + '\0' << damaged;
    // Offset 30 is cell 10, the gift at the top of column 2. Magic, version and size stay right,
    // so the checksum has to catch it.
    QTest::newRow("a changed cell") << withByte(whole, 30, 3) << damaged;
    QTest::newRow("a changed checksum") << withByte(whole, 156, 0x42) << damaged;
    QTest::newRow("another magic") << withByte(whole, 0, 'b') << damaged;
    QTest::newRow("version 0") << withByte(whole, 8, 0) << damaged;
    QTest::newRow("a hall of fame") << encodeHallOfFame(defaultHallOfFame(QDate(2026, 1, 2))) << damaged;
    // A higher version outweighs size and checksum: the version byte is changed and the checksum
    // bytes are not, yet the answer is TooNew, with or without extra bytes. The player can then be
    // told something truer than damage.
    QTest::newRow("version 2, as long") << newerVersion(0) << int(GameInPlayRead::TooNew);
    QTest::newRow("version 2, longer") << newerVersion(40) << int(GameInPlayRead::TooNew);
}

void GameInPlayFileTest::rejectsWhatIsNoGameOfOurs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, outcome);
    QVERIFY(writeFile(gameFile(), bytes));
    QCOMPARE(int(readGameInPlayFile(gameFile()).outcome), outcome);
}

void GameInPlayFileTest::nothingToReadIsNoDamage()
{
    QCOMPARE(readGameInPlayFile(gameFile()).outcome, GameInPlayRead::Missing);
    // A folder in the file's place exists but cannot be opened as a file. That is neither missing
    // nor damaged, and the system's error number is passed on.
    QVERIFY(QDir(dir_->path()).mkdir(QLatin1String(GameInPlayFileName)));
    const GameInPlayRead read = readGameInPlayFile(gameFile());
    QCOMPARE(read.outcome, GameInPlayRead::CannotOpen);
    QCOMPARE(read.error, EISDIR);
}

// Whatever holds the names taken stays as it is, a link to nothing included.
void GameInPlayFileTest::setAsideTakesTheFirstFreeName()
{
    QVERIFY(writeFile(gameFile(), "damaged"));
    QVERIFY(writeFile(gameFile() + ".1", "kept before"));
    // QFileInfo::exists() follows links and says false for this one, so an existence check alone
    // would take .2 for a free name.
    QVERIFY(QFile::link(dir_->filePath("nowhere"), gameFile() + ".2"));
    const SetAsideResult aside = setFileAside(gameFile());
    QCOMPARE(aside.keptAs, gameFile() + ".3");
    QCOMPARE(aside.error, 0);
    QCOMPARE(readFile(gameFile() + ".3"), QByteArray("damaged"));
    QCOMPARE(readFile(gameFile() + ".1"), QByteArray("kept before"));
    QVERIFY(QFileInfo(gameFile() + ".2").isSymLink());
    QVERIFY(!QFileInfo::exists(gameFile()));
}

void GameInPlayFileTest::keeperLockIsHeldUntilReleased()
{
    constexpr quint64 Keeper = 0xfeed;
    KeeperLock first;
    QCOMPARE(first.claim(gameFile(), Keeper), KeeperLock::Claim::Taken);
    QVERIFY(QFileInfo::exists(KeeperLock::path(gameFile(), Keeper)));
    KeeperLock second;
    // The lock shuts out a second holder even within one process, which lets these tests play two
    // games at once.
    QCOMPARE(second.claim(gameFile(), Keeper), KeeperLock::Claim::HeldByAGame);
    // Locks are separate for each keeper number, so another number is free while the first is
    // held.
    QCOMPARE(second.claim(gameFile(), Keeper + 1), KeeperLock::Claim::Taken);
    first.release();
    QVERIFY(!QFileInfo::exists(KeeperLock::path(gameFile(), Keeper)));
    // An object that already holds one lock may claim another number.
    QCOMPARE(second.claim(gameFile(), Keeper), KeeperLock::Claim::Taken);
}

// A killed game leaves its lock file, but nobody holds it any more.
void GameInPlayFileTest::lockOfAGoneGameIsFree()
{
    constexpr quint64 Keeper = 0x0123456789abcdef;
    // The number is written as 16 lower-case hex digits, with the leading zero kept.
    QCOMPARE(KeeperLock::path(gameFile(), Keeper), gameFile() + ".0123456789abcdef.lock");
    QVERIFY(writeFile(KeeperLock::path(gameFile(), Keeper), QByteArray()));
    KeeperLock lock;
    // The file alone does not make a lock; someone has to hold it. Otherwise a crash would shut
    // its game away for good.
    QCOMPARE(lock.claim(gameFile(), Keeper), KeeperLock::Claim::Taken);
}

void GameInPlayFileTest::staleLocksGoAndNothingElse()
{
    // Must live until the end of the test: once destroyed it would no longer hold lock 1, and that
    // file would be stale too.
    KeeperLock held;
    QCOMPARE(held.claim(gameFile(), 1), KeeperLock::Claim::Taken);
    const QString stale = KeeperLock::path(gameFile(), 2);
    QVERIFY(writeFile(stale, QByteArray()));
    const QString folderByALockName = KeeperLock::path(gameFile(), 3);
    QVERIFY(QDir().mkdir(folderByALockName));
    const QString linkByALockName = KeeperLock::path(gameFile(), 4);
    // The link points at the stale lock, which goes. It is therefore checked with isSymLink()
    // below, as exists() would look for its lost target.
    QVERIFY(QFile::link(stale, linkByALockName));
    // Has the right beginning and end, but "backup" is no keeper number, so the file is not a
    // lock.
    const QString otherName = gameFile() + ".backup.lock";
    QVERIFY(writeFile(otherName, QByteArray()));

    removeStaleKeeperLocks(gameFile());
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(KeeperLock::path(gameFile(), 1)));
    QVERIFY(QFileInfo(folderByALockName).isDir());
    QVERIFY(QFileInfo(linkByALockName).isSymLink());
    QVERIFY(QFileInfo::exists(otherName));
}

void GameInPlayFileTest::keepsTheLatestGame()
{
    GameInPlayKeeper keeper(gameFile());
    GameInPlay game = sample().game;
    for (int move = 1; move <= 50; ++move) {
        game.moveCount = quint8(move);
        // Fifty saves are asked for without waiting between them. Those in between may or may not
        // reach the disk, but the last must be what stays.
        keeper.keep(game);
    }
    // The file may be judged only after this; before it a save can still be under way.
    keeper.waitUntilKept();
    const GameInPlayRead read = readGameInPlayFile(gameFile());
    QCOMPARE(read.outcome, GameInPlayRead::Read);
    QCOMPARE(read.stored.game.moveCount, quint8(50));
    QVERIFY(!keeper.takeProblem());
    // The keeper holds the lock its saves name.
    KeeperLock other;
    QCOMPARE(other.claim(gameFile(), read.stored.keeper), KeeperLock::Claim::HeldByAGame);
}

// A game is left to the running game that resumed it; once that one has gone, it is free.
void GameInPlayFileTest::resumedGameIsLeftToItsKeeper()
{
    // The caller decides whether a game read from the file is one the rules allow; here any will
    // do.
    const auto playable = [](const GameInPlay&) { return true; };
    QVERIFY(writeFile(gameFile(), sampleFile()));
    // Held in an optional so that it can be destroyed in the middle of the test, as when that game
    // ends.
    std::optional<GameInPlayKeeper> first(std::in_place, gameFile());
    const GameInPlayKeeper::Resumed resumed = first->resume(playable);
    QVERIFY(resumed.game == sample().game);
    QVERIFY(!resumed.problem);

    GameInPlayKeeper second(gameFile());
    // The file names a keeper whose lock the first one holds, so the second gets no game and must
    // leave the file byte for byte as it is.
    QVERIFY(!second.resume(playable).game);
    QCOMPARE(readFile(gameFile()), sampleFile());

    // The end of a keeper frees its lock but leaves the file, so the third can resume the same
    // game.
    first.reset();
    GameInPlayKeeper third(gameFile());
    QVERIFY(third.resume(playable).game == sample().game);
}

void GameInPlayFileTest::unusableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<int>("step");
    const int damaged = int(FileProblem::Step::Damaged);
    QTest::newRow("damaged") << sampleFile().chopped(1) << true << damaged;
    QTest::newRow("a newer version's") << newerVersion(3) << true << int(FileProblem::Step::TooNew);
    // The bytes are sound and only the caller's check turns them down; the outcome is the same as
    // for damage.
    QTest::newRow("whole, but no game the rules could leave") << sampleFile() << false << damaged;
}

void GameInPlayFileTest::unusableFileIsSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QFETCH(int, step);
    QVERIFY(writeFile(gameFile(), bytes));
    GameInPlayKeeper keeper(gameFile());
    const GameInPlayKeeper::Resumed resumed = keeper.resume([playable](const GameInPlay&) { return playable; });
    QVERIFY(!resumed.game);
    QVERIFY(resumed.problem);
    // The outer parentheses keep the commas between the braces from splitting the macro's
    // arguments. The problem names the new place of the file, .1, and carries no error number as
    // moving it worked.
    QCOMPARE(*resumed.problem,
             (FileProblem{FileProblem::Step(step), DataFile::GameInPlayFile, gameFile() + ".1", 0, 0, {}}));
    QCOMPARE(readFile(gameFile() + ".1"), bytes);
    QVERIFY(!QFileInfo::exists(gameFile()));
}

// Of two running games, the one that saved last has the file; the other's end leaves it.
void GameInPlayFileTest::dropRemovesOnlyItsOwnGame()
{
    GameInPlayKeeper mine(gameFile());
    mine.keep(sample().game);
    mine.waitUntilKept();
    // drop() gives back a problem if there was one, so an empty result means it went well. The
    // keeper stays usable and saves again below.
    QVERIFY(!mine.drop());
    QVERIFY(!QFileInfo::exists(gameFile()));

    GameInPlayKeeper another(gameFile());
    mine.keep(sample().game);
    mine.waitUntilKept();
    GameInPlay theirs = sample().game;
    theirs.score = 1;
    // This save replaces the file and puts its own keeper number in it, by which the later drop()
    // sees that the game is not its own.
    another.keep(theirs);
    another.waitUntilKept();
    QVERIFY(!mine.drop());
    QCOMPARE(readGameInPlayFile(gameFile()).stored.game.score, 1);
}

// As on a full disk: every keep fails until there is room, and the player hears of it once.
void GameInPlayFileTest::failedKeepIsToldOnce()
{
    GameInPlayKeeper keeper(gameFile());
    {
        // One byte less than the 157 a save needs, so each save fails at its very end. The limit
        // lasts until the block closes.
        const FileSizeLimit limit(GameInPlayFileSize - 1);
        if (!limit.active())
            QSKIP("the file size limit cannot be set");
        for (int k = 0; k < 3; ++k) {
            keeper.keep(sample().game);
            keeper.waitUntilKept();
        }
        // Three failed saves leave one problem to take. Taking it must not make it come up again,
        // as the second call shows.
        const std::optional<FileProblem> told = keeper.takeProblem();
        QVERIFY(told);
        // Qt alone knows a failed write only as an I/O error.
        const int error = QtFileCode ? EIO : EFBIG;
        QCOMPARE(*told, (FileProblem{FileProblem::Step::Save, DataFile::GameInPlayFile, gameFile(), error, 0, {}}));
        QVERIFY(!keeper.takeProblem());
    }
    // With room again the save works, and that success also makes the next failure news.
    keeper.keep(sample().game);
    keeper.waitUntilKept();
    QCOMPARE(readGameInPlayFile(gameFile()).outcome, GameInPlayRead::Read);
    QVERIFY(!keeper.takeProblem());
    const FileSizeLimit again(GameInPlayFileSize - 1);
    keeper.keep(sample().game);
    keeper.waitUntilKept();
    // A failure after a good save is told anew; staying silent for good would hide a second full
    // disk.
    QVERIFY(keeper.takeProblem());
}

QTEST_GUILESS_MAIN(GameInPlayFileTest)
#include "tst_records_gameinplay.moc"
