/*
 * Checks what the end of a game leaves behind and what the two data files carry from one game to
 * the next. The tests change the state through edit(), end the game by restart() or a last step,
 * and then compare three places: the requests the fake host recorded, the state in memory, and the
 * files read back from the fixture's temporary folder. Host answers must be set before the game
 * ends, since the dialogs are answered inside that call, and files meant for the start must be
 * written before start().
 */
#include "EngineFixture.h"

#include "records/HallOfFameFile.h"
#include "records/SettingsFile.h"

#include <QDir>
#include <QFile>

class GameEndTest : public QObject {
    Q_OBJECT
private slots:
    void hallOfFameTooltips();
    void enteringTheHallOfFame();
    void emptyNameDeclinesButSaves();
    void stepEndingWithPlacePlaysStepThenTop();
    void restartWithLifeLeftShowsNothing();
    void unreadableHallStillStartsTheGame();
    void resumedGameBelowTheCountAddsNothing();
    void settingsFromFile();
    void settingsSave_data();
    void settingsSave();
};

namespace {

// Builds the path from the same temporary folder the fixture's game was given, so a test and its
// game work on the same file.
QString hallOfFamePath(const EngineFixture& f)
{
    return DataFolder(f.dir.path()).hallOfFameFile();
}

}  // namespace

void GameEndTest::hallOfFameTooltips()
{
    EngineFixture f;
    QCOMPARE(QFile(hallOfFamePath(f)).size(), 480);
    QCOMPARE(f.view().hallOfFameFigures, (HallOfFameFigures{10000, 1000}));

    HallOfFame table = f.state().hallOfFame;
    // Only this copy and the file get the 0; the game's own table is left alone. The hint can
    // change to 1 below only because newGame() reads the file again. It shows 1 and not 0, as a
    // place in the list takes at least one point.
    table.back().points = 0;
    QVERIFY(saveHallOfFame(hallOfFamePath(f), table).ok());
    f.game.newGame();
    QCOMPARE(f.view().hallOfFameFigures, (HallOfFameFigures{10000, 1}));
}

// Places count from 1 and the table from 0, so place 3 is entry 2. The insertion moves the old
// 8000 to entry 3 and the 2000 to the last entry, 9, and the former last one drops out.
void GameEndTest::enteringTheHallOfFame()
{
    EngineFixture f;
    f.host.nameAnswer = QStringLiteral("Kovács Őrs");
    f.edit([](GameState& s) {
        s.lastPlayerName = QStringLiteral("Előző");
        s.score = 8000;  // equal to the third entry: placed above it
        s.moveCount = 40;
        s.holesMade = 12;
        s.giftsTaken = 2;
    });
    f.game.restart();

    QCOMPARE(f.host.sounds, (QStringList{"fx_click", "fx_top"}));
    QCOMPARE(f.host.nameRequests.size(), 1);
    QCOMPARE(f.host.nameRequests[0].name, QStringLiteral("Előző"));
    QCOMPARE(f.host.nameRequests[0].score, 8000);
    QCOMPARE(f.host.nameRequests[0].place, 3);
    QCOMPARE(f.state().lastPlayerName, QStringLiteral("Kovács Őrs"));
    QCOMPARE(f.host.hallRefreshes, 1);

    // The file is read into a fresh table, so these checks do not depend on what the game holds in
    // memory. The entry's date must be the fixed day that the fixture gives the game.
    HallOfFame onDisk{};
    QVERIFY(loadHallOfFame(hallOfFamePath(f), onDisk, QDate(2026, 12, 22)).ok());
    QCOMPARE(onDisk[2].name, QStringLiteral("Kovács Őrs"));
    QCOMPARE(onDisk[2].points, 8000.0);
    QCOMPARE(onDisk[2].date, dateToDays(QDate(2026, 12, 22)));
    QCOMPARE(onDisk[2].moves, quint16(40));
    QCOMPARE(onDisk[2].holes, quint16(12));
    QCOMPARE(onDisk[2].gifts, quint16(2));
    QCOMPARE(onDisk[3].points, 8000.0);
    QCOMPARE(onDisk[9].points, 2000.0);
    QCOMPARE(f.host.statistics.size(), 0);
}

// FakeHost answers with an empty name unless told otherwise, and that declines the place. The
// player is still asked once and the list still refreshed once, but the first entry keeps its
// 10000 against a score of 20000.
void GameEndTest::emptyNameDeclinesButSaves()
{
    EngineFixture f;
    QFile::remove(hallOfFamePath(f));
    f.edit([](GameState& s) { s.score = 20000; });
    f.game.restart();  // recreates the file at the new game, after the save
    QCOMPARE(f.host.nameRequests.size(), 1);
    QCOMPARE(f.host.hallRefreshes, 1);
    QCOMPARE(f.state().hallOfFame[0].points, 10000.0);
    QVERIFY(QFile::exists(hallOfFamePath(f)));
}

// A life of 1 makes the one step the last. Its 1500 points lie between the 1000 of the last entry
// and the 2000 above it, so Anna gets entry 9. The step's sound must come before the one for the
// place.
void GameEndTest::stepEndingWithPlacePlaysStepThenTop()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    EngineFixture f(rows);
    f.edit([](GameState& s) {
        s.life = 1;
        s.score = 1500;
    });
    f.host.nameAnswer = QStringLiteral("Anna");
    // The count is taken before the move, so the check does not depend on how many games the
    // fixture has started.
    const quint32 started = f.state().gamesStarted;
    f.move(1, 1, 2, 1);
    QCOMPARE(f.state().gamesStarted, started + 1);  // the next game is on
    QCOMPARE(f.host.sounds, (QStringList{"fx_step", "fx_top"}));
    QCOMPARE(f.host.statistics.size(), 0);  // a place replaces the statistics
    QCOMPARE(f.state().hallOfFame[9].name, QStringLiteral("Anna"));
}

// With 999 points the score misses the last entry's 1000 by one, so no name is asked for, and with
// life left no statistics appear either. The game count shows that the restart did take place.
void GameEndTest::restartWithLifeLeftShowsNothing()
{
    EngineFixture f;
    f.edit([](GameState& s) { s.score = 999; });
    const quint32 started = f.state().gamesStarted;
    f.game.restart();
    QCOMPARE(f.state().gamesStarted, started + 1);
    QCOMPARE(f.host.nameRequests.size(), 0);
    QCOMPARE(f.host.statistics.size(), 0);
}

void GameEndTest::unreadableHallStillStartsTheGame()
{
    EngineFixture f;
    QFile::remove(hallOfFamePath(f));
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("HISCORE.DAT")));  // exists, but is no file
    // Takes away the problems gathered so far; the single one expected below then belongs to the
    // restart.
    f.game.takeProblems();
    f.game.restart();
    const QList<FileProblem> problems = f.game.takeProblems();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems[0].step, FileProblem::Step::Open);
    QCOMPARE(problems[0].file, DataFile::HallOfFameFile);
    // EISDIR is the system's error for using a directory as a file, which shows that the cause is
    // passed on and not just the failure.
    QCOMPARE(problems[0].error, EISDIR);
    QCOMPARE(f.state().life, 10);
    QCOMPARE(f.ballsPerColour(), FiveOfEach);
    QVERIFY(QFileInfo(hallOfFamePath(f)).isDir());  // never replaced by the defaults
}

// A game resumed with a number below the count on disk (other games counted theirs since it was
// kept) adds no games of its own: the count never runs backwards and wraps.
void GameEndTest::resumedGameBelowTheCountAddsNothing()
{
    EngineFixture f(false);
    const QString path = DataFolder(f.dir.path()).settingsFile();
    // The file has to hold the 9 before start(), which is where the game reads it.
    QVERIFY(writeSettingsFile(path, {Settings::defaults(), 9}) == SettingsSave::Saved);
    f.game.start();
    f.edit([](GameState& s) {
        s.gameNumber = 5;
        s.moveCount = 3;
    });
    // With moves made, the game in progress would bring the number from 5 to 6. That is still
    // below the 9 on disk, so the 9 must stay.
    QCOMPARE(f.game.saveSettings(), SettingsSave::Saved);
    QCOMPARE(readSettingsFile(path)->gameNumber, quint16(9));
}

// Starts one game with a settings file and one without. The file is built by the normal encoder
// and then changed in two bytes, which gives a status bar word that is not zero as a whole but has
// a low byte of 0.
void GameEndTest::settingsFromFile()
{
    EngineFixture f(false);
    StoredSettings stored{Settings::defaults(), 41};
    stored.settings.soundEffects = false;
    stored.settings.giftRarity = 10;
    QByteArray bytes = encodeSettingsFile(stored);
    bytes[8] = 0;  // the status bar's word: only its low byte counts, so 00 01 is off
    bytes[9] = 1;
    QFile file(DataFolder(f.dir.path()).settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing writes out what QFile still buffers, so start() finds the whole file.
    file.close();
    f.game.start();
    QVERIFY(!f.state().settings.soundEffects);
    QVERIFY(!f.view().soundOn);
    QVERIFY(!f.view().statusLine);
    QVERIFY(f.view().background);
    QCOMPARE(f.state().gameNumber, quint16(41));
    // The countdown is random, so only its range for this rarity can be checked.
    QVERIFY(f.state().giftCountdown >= 20 && f.state().giftCountdown <= 119);

    EngineFixture fresh(false);
    fresh.game.start();
    QCOMPARE(fresh.state().giftCountdown, 0);  // no file: the first gift comes at the first tick
    QVERIFY(fresh.state().settings.soundEffects);
    QCOMPARE(fresh.state().settings, Settings::defaults());
}

void GameEndTest::settingsSave_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("rarity");
    QTest::addColumn<int>("savedGameNumber");
    QTest::addColumn<int>("savedRarity");
    QTest::newRow("no move yet") << 0 << 7 << 5 << 7;
    // A game counts as soon as it has a move: number 5 with one move is saved as 6, while with no
    // move it stays 5.
    QTest::newRow("the game in progress counts") << 1 << 7 << 6 << 7;
    // A rarity of 40 is written as 10, but the state in memory keeps the 40.
    QTest::newRow("rarity kept as the slider shows it") << 0 << 40 << 5 << 10;
}

// The game number saved counts the game in progress; the one in memory does not change.
void GameEndTest::settingsSave()
{
    QFETCH(int, moves);
    QFETCH(int, rarity);
    QFETCH(int, savedGameNumber);
    QFETCH(int, savedRarity);
    EngineFixture f;
    f.edit([&](GameState& s) {
        s.gameNumber = 5;
        s.moveCount = quint8(moves);
        s.settings.giftRarity = quint16(rarity);
    });
    f.game.saveSettings();
    const std::optional<StoredSettings> saved = readSettingsFile(DataFolder(f.dir.path()).settingsFile());
    QVERIFY(saved);
    QCOMPARE(int(saved->gameNumber), savedGameNumber);
    QCOMPARE(int(saved->settings.giftRarity), savedRarity);
    // Saving must not change the state. If the raised number were written back to memory, the next
    // save would count the same game again.
    QCOMPARE(f.state().gameNumber, quint16(5));
    QCOMPARE(f.state().settings.giftRarity, quint16(rarity));
    QVERIFY(f.game.takeProblems().isEmpty());
}

QTEST_GUILESS_MAIN(GameEndTest)
#include "tst_game_end.moc"
