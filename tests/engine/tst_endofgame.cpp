/*
 * Brings games to an end and checks what follows: the sounds, the name dialog, the table in memory
 * and on disk, and the next game; the last test checks what a settings file changes at the start.
 * The tests write the game's fields directly and then end the game with ReStartGame or a last
 * step. The name the host will answer has to be set before that, because the dialog is answered
 * within the same call. The table counts from 1, so HiScores[10] is the last place.
 */
#include "EngineFixture.h"

#include "records/HiScoreFile.h"

#include <QFile>

class EndOfGameTest : public QObject {
    Q_OBJECT
private slots:
    void hallOfFameTooltips();
    void enteringTheHallOfFame();
    void emptyNameDeclinesButSaves();
    void stepEndingWithPlacePlaysStepThenTop();
    void restartWithLifeLeftShowsNothing();
    void unreadableHallStillStartsTheGame();
    void settingsFromFile();
};

// The hints name the points needed for the list and the record. A last entry of 0 points still
// asks for 1, so a game without points never qualifies.
void EndOfGameTest::hallOfFameTooltips()
{
    EngineFixture f;
    QCOMPARE(QFile(f.game.hiScorePath()).size(), 480);
    QCOMPARE(f.game.view.bntHallHint, QStringLiteral("Ahhoz, hogy felkerüljön a listára\n1000 pontot kell elérnie."));
    QCOMPARE(f.game.view.lblScoreHint, QStringLiteral("Rekordpont: 10000"));

    f.game.HiScores[10].Points = 0;
    QVERIFY(saveHiScores(f.game.hiScorePath(), f.game.HiScores).ok);
    f.game.NewGame();
    QCOMPARE(f.game.view.bntHallHint, QStringLiteral("Ahhoz, hogy felkerüljön a listára\n1 pontot kell elérnie."));
}

// The new entry takes place 3 and pushes the rest down: the old 8000 goes to place 4, the 2000
// goes to place 10, and the former last entry drops out. The dialog offers the previous player's
// name, and the answer replaces it.
void EndOfGameTest::enteringTheHallOfFame()
{
    EngineFixture f;
    Game& g = f.game;
    f.host.nameAnswer = QStringLiteral("Kovács Őrs");
    g.LastPlayerName = QStringLiteral("Előző");
    g.Score = 8000;  // equal to the third entry: placed above it
    g.MoveCount = 40;
    g.HolesMade = 12;
    g.GiftsTaken = 2;
    g.ReStartGame();

    QCOMPARE(f.host.sounds, (QStringList{"fx_click", "fx_top"}));
    QCOMPARE(f.host.nameDialogs.size(), 1);
    QCOMPARE(f.host.nameDialogs[0].name, QStringLiteral("Előző"));
    QCOMPARE(f.host.nameDialogs[0].score, QStringLiteral("008000"));
    QCOMPARE(f.host.nameDialogs[0].placeText, QStringLiteral("Ön a legjobbak listájának 3. helyére került!"));
    QCOMPARE(g.LastPlayerName, QStringLiteral("Kovács Őrs"));
    QCOMPARE(f.host.hallRefreshes, 1);

    // Loading into a separate table checks the file itself and not the game's copy.
    HiScoreTable onDisk{};
    QVERIFY(loadHiScores(g.hiScorePath(), onDisk, g.today()).ok);
    QCOMPARE(onDisk[3].PlayerName, QStringLiteral("Kovács Őrs"));
    QCOMPARE(onDisk[3].Points, 8000.0);
    QCOMPARE(onDisk[3].Moves, quint16(40));
    QCOMPARE(onDisk[3].Holes, quint16(12));
    QCOMPARE(onDisk[3].Gifts, quint16(2));
    QCOMPARE(onDisk[4].Points, 8000.0);
    QCOMPARE(onDisk[10].Points, 2000.0);
    QCOMPARE(f.host.statistics.size(), 0);
}

// The host's answer is empty by default, which means the player declines. The score of 20000 would
// have taken first place, yet the 10000 there stays. The file is removed first, so finding it
// afterwards shows that the restart wrote it.
void EndOfGameTest::emptyNameDeclinesButSaves()
{
    EngineFixture f;
    Game& g = f.game;
    QFile::remove(g.hiScorePath());
    g.Score = 20000;
    g.ReStartGame();  // recreates the file at the new game, after the save
    QCOMPARE(f.host.nameDialogs.size(), 1);
    QCOMPARE(f.host.hallRefreshes, 1);
    QCOMPARE(g.HiScores[1].Points, 10000.0);
    QVERIFY(QFile::exists(g.hiScorePath()));
}

void EndOfGameTest::stepEndingWithPlacePlaysStepThenTop()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;
    // With a life of 1 the single step ends the game, and 1500 points are enough only for the last
    // place.
    g.Life = 1;
    g.Score = 1500;
    f.host.nameAnswer = QStringLiteral("Anna");
    f.move(1, 1, 2, 1);
    QCOMPARE(f.host.sounds, (QStringList{"fx_step", "fx_top"}));
    QCOMPARE(f.host.statistics.size(), 0);  // a place replaces the statistics
    QCOMPARE(g.HiScores[10].PlayerName, QStringLiteral("Anna"));
}

void EndOfGameTest::restartWithLifeLeftShowsNothing()
{
    EngineFixture f;
    // One point short of the 1000 in the last entry, so no name is asked for.
    f.game.Score = 999;
    f.game.ReStartGame();
    QCOMPARE(f.host.nameDialogs.size(), 0);
    QCOMPARE(f.host.statistics.size(), 0);
}

void EndOfGameTest::unreadableHallStillStartsTheGame()
{
    EngineFixture f;
    Game& g = f.game;
    QFile::remove(g.hiScorePath());
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("HISCORE.DAT")));  // exists, but is no file
    // Empties the list of errors, so that the one counted below comes from the restart.
    g.takeErrors();
    g.ReStartGame();
    QCOMPARE(g.takeErrors().size(), 1);
    QCOMPARE(g.Life, 10);
    QCOMPARE(f.ballsPerColour(), (std::array<int, 6>{0, 5, 5, 5, 5, 5}));
    QVERIFY(QFileInfo(g.hiScorePath()).isDir());  // never replaced by the defaults
}

void EndOfGameTest::settingsFromFile()
{
    // The game is left unstarted so that the settings file is in place before FormCreate reads it.
    EngineFixture f(false);
    SettingsWords words = defaultSettingsWords();
    words[SetSoundFx] = 0;
    words[SetStatusBar] = 0x0100;  // only the low byte counts: off
    words[GiftRarity] = 10;
    words[GameNumberWord] = 41;
    QCOMPARE(writeSettingsFile(f.game.settingsPath(), words), SettingsSave::Saved);
    f.game.FormCreate();
    QVERIFY(!f.game.SoundOn);
    QVERIFY(!f.game.view.soundButtonPressed);
    QVERIFY(!f.game.view.statusBarVisible);
    QVERIFY(f.game.view.backgroundVisible);
    QCOMPARE(f.game.GameNumber, quint16(41));
    // The countdown is drawn at random, so the test checks its range, 20 to 119 for a rarity of
    // 10, and not one value.
    QVERIFY(f.game.GiftCountdown >= 20 && f.game.GiftCountdown <= 119);

    EngineFixture fresh(false);
    fresh.game.FormCreate();
    QCOMPARE(fresh.game.GiftCountdown, 0);  // no file: the first gift comes at the first tick
    QVERIFY(fresh.game.SoundOn);
    QCOMPARE(fresh.game.Settings[GiftRarity], quint16(3));
}

QTEST_GUILESS_MAIN(EndOfGameTest)
#include "tst_endofgame.moc"
