/*
 * Leaves and restarts games on one temporary data folder and checks which game the file gives
 * back. Commands go through Starts::run, which does them and then asks the game to keep itself;
 * kept() reads the file, and the result is compared with gameInPlayOf of the running state.
 * Writing may end after that call returns, so the tests call waitUntilKept before they look at the
 * file. A game must be destroyed before another start can resume it.
 */
#include "EngineFixture.h"

#include "engine/GameInPlayState.h"
#include "records/GameInPlayFile.h"
#include "records/SettingsFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using Command = std::function<void(Game&)>;
using Spoil = std::function<void(GameInPlay&)>;
// QTest::addColumn and QFETCH need a metatype for their values, so both function types are
// declared here before a table uses them.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Spoil)

namespace {

// A data folder on which the game is started, left and started again, as a player does. A
// command is kept once it is done, as the main window does it.
struct Starts {
    QTemporaryDir dir;
    FakeHost host;
    // Shared by all starts, so a second game draws from other seeds than the first;
    // twoGamesOnOneFolder relies on their boards being different.
    quint32 tick = 1;

    QString gameFile() const { return DataFolder(dir.path()).gameInPlayFile(); }

    // The game refers to host and its seed lambda holds this pointer, so a Starts must be declared
    // before its games and outlive them.
    std::unique_ptr<Game> start()
    {
        auto game = std::make_unique<Game>(host, DataFolder(dir.path()));
        game->setToday([] { return QDate(2026, 12, 22); });
        game->setRandom(GameRandom([this] { return tick++; }));
        game->start();
        return game;
    }

    // Started on the full board, colour 1 to move, its first change not kept yet.
    std::unique_ptr<Game> startOnFullBoard()
    {
        std::unique_ptr<Game> game = start();
        GameState s = game->state();
        layBoardText(s, fullBoardRows());
        setColourOrder(s, {1, 2, 3, 4, 5});
        game->setState(s);
        return game;
    }

    static void run(Game& game, const Command& command)
    {
        command(game);
        game.keepGameInPlay();
    }

    // What the file holds, none when there is none.
    std::optional<GameInPlay> kept() const
    {
        const GameInPlayRead read = readGameInPlayFile(gameFile());
        // A missing file and one that cannot be read as a game both end here; an empty result does
        // not tell which.
        if (read.outcome != GameInPlayRead::Read)
            return std::nullopt;
        return read.stored.game;
    }
};

void move(Game& game, Cell from, Cell to)
{
    Starts::run(game, [&](Game& g) {
        g.clickCell(from);
        g.clickCell(to);
    });
}

// A jump, a step, a skip, a step, a gift, a minute and five seconds.
void playAWhile(Game& game)
{
    // The colours move in the order 1 to 5: colour 1 jumps over (1,3) and leaves a hole, colour 2
    // steps, colour 3 is skipped, colour 4 steps. That makes three moves and one hole.
    move(game, {1, 2}, {1, 4});
    move(game, {4, 4}, {4, 5});
    Starts::run(game, [](Game& g) { g.skipColour(); });
    move(game, {10, 5}, {10, 6});
    Starts::run(game, [](Game& g) { g.tickGift(); });
    // 65 ticks are one full minute and 5 seconds over; the minute is kept on the way, the 5
    // seconds are still waiting when the loop ends.
    for (int second = 0; second < 65; ++second)
        Starts::run(game, [](Game& g) { g.tickClock(); });
}

}  // namespace

class GameKeepingTest : public QObject {
    Q_OBJECT
private slots:
    void resumesTheGameAsItStood();
    void keptAfterWhatChangesTheGame_data();
    void keptAfterWhatChangesTheGame();
    void gameThatEndedLeavesNoFile_data();
    void gameThatEndedLeavesNoFile();
    void noGameTheRulesCouldLeaveIsSetAside_data();
    void noGameTheRulesCouldLeaveIsSetAside();
    void twoGamesOnOneFolder_data();
    void twoGamesOnOneFolder();
};

void GameKeepingTest::resumesTheGameAsItStood()
{
    Starts starts;
    std::unique_ptr<Game> game = starts.startOnFullBoard();
    playAWhile(*game);
    Starts::run(*game, [](Game& g) { g.clickCell({1, 7}); });
    QVERIFY(game->state().selection.ballSelected);
    // Left with a save that counts the game in play, as the exit command does.
    QCOMPARE(game->saveSettings(), SettingsSave::Saved);
    // Without ToTheSecond the last 5 seconds would be lost and the resumed clocks would differ
    // from those left.
    game->keepGameInPlay(Game::ClockKeeping::ToTheSecond);
    const GameState left = game->state();
    QCOMPARE(left.moveCount, quint8(3));
    QCOMPARE(left.holesOnBoard, quint8(1));
    QCOMPARE(left.board.count(Life5Gift) + left.board.count(Life3Gift) + left.board.count(PointsGift)
                 + left.board.count(ClearHolesGift) + left.board.count(TenHolesGift) + left.board.count(ChoiceGift)
                 + left.board.count(CrateGift),
             2);
    // The first game must be gone before the next start; while it runs, a new game leaves the kept
    // one to it and begins its own.
    game.reset();

    game = starts.start();
    const GameState& resumed = game->state();
    QVERIFY(gameInPlayOf(resumed) == gameInPlayOf(left));
    QVERIFY(!resumed.selection.ballSelected);
    // Still unfinished: the number the exit's save counted it by is not taken.
    QCOMPARE(resumed.gameNumber, left.gameNumber);
    const GameView before = gameView(left);
    const GameView after = gameView(resumed);
    // Pressed is expected false everywhere, because the ball at (1,7) was pressed when the game
    // was left and the selection is not kept.
    for (std::size_t i = 0; i < before.cells.size(); ++i)
        QCOMPARE(after.cells[i], (CellView{before.cells[i].picture, before.cells[i].visible, false}));
    QCOMPARE(after.colourOrder, before.colourOrder);
    QCOMPARE(after.turn, before.turn);
    QCOMPARE(after.lifeGauge, before.lifeGauge);
    QCOMPARE(after.freeCellsGauge, before.freeCellsGauge);
    QCOMPARE(after.recordGauge, before.recordGauge);
    QCOMPARE(after.peakLife, before.peakLife);
    QCOMPARE(after.score, before.score);
    QCOMPARE(after.lastGain, before.lastGain);
    QCOMPARE(after.freeCells, before.freeCells);
    QCOMPARE(after.status, before.status);
    QVERIFY(game->takeProblems().isEmpty());
}

void GameKeepingTest::keptAfterWhatChangesTheGame_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a second of the clock") << Command([](Game& g) { g.tickClock(); }) << false;
    QTest::newRow("a minute of the clock") << Command([](Game& g) {
        for (int second = 0; second < 60; ++second)
            g.tickClock();
    }) << true;
    QTest::newRow("a ball selected") << Command([](Game& g) { g.clickCell({1, 2}); }) << false;
    QTest::newRow("a move refused") << Command([](Game& g) {
        g.clickCell({1, 2});
        g.clickCell({6, 6});
    }) << false;
    QTest::newRow("a step") << Command([](Game& g) {
        g.clickCell({1, 5});
        g.clickCell({1, 6});
    }) << true;
    QTest::newRow("a jump") << Command([](Game& g) {
        g.clickCell({1, 2});
        g.clickCell({1, 4});
    }) << true;
    QTest::newRow("a skip") << Command([](Game& g) { g.skipColour(); }) << true;
    QTest::newRow("a gift") << Command([](Game& g) { g.tickGift(); }) << true;
    QTest::newRow("the sound switched off") << Command([](Game& g) { g.switchSound(false); }) << false;
}

// The file follows the game only where the game changed: a clock's seconds alone wait for its
// minute, and what the file does not keep (the selection, the settings) changes nothing.
void GameKeepingTest::keptAfterWhatChangesTheGame()
{
    QFETCH(Command, command);
    QFETCH(bool, kept);
    Starts starts;
    std::unique_ptr<Game> game = starts.startOnFullBoard();
    // Keeps the laid-out board, which was not kept so far. Without this the remove below would
    // find no file, and the tested command would also write this older change.
    Starts::run(*game, [](Game&) {});
    game->waitUntilKept();
    // With the file deleted, its presence later proves a write by the tested command. The wait
    // comes first, so no write under way can put it back.
    QVERIFY(QFile::remove(starts.gameFile()));
    Starts::run(*game, command);
    game->waitUntilKept();
    QCOMPARE(starts.kept().has_value(), kept);
    if (kept)
        QVERIFY(*starts.kept() == gameInPlayOf(game->state()));
}

void GameKeepingTest::gameThatEndedLeavesNoFile_data()
{
    QTest::addColumn<Command>("end");
    // Sets the life just before the end: a step costs 1 and a skip 3, so life 1 and life 3 both
    // come down to 0.
    const auto atLife = [](Game& g, int life) {
        GameState s = g.state();
        s.life = life;
        g.setState(s);
    };
    QTest::newRow("the life used up by a step") << Command([atLife](Game& g) {
        atLife(g, 1);
        g.clickCell({4, 4});
        g.clickCell({4, 5});
    });
    QTest::newRow("the life used up by a skip") << Command([atLife](Game& g) {
        atLife(g, 3);
        g.skipColour();
    });
    QTest::newRow("a new game") << Command([](Game& g) { g.restart(); });
}

// The file holds the game until its result is in the hall of fame, then goes; the next game is
// kept from its first change.
void GameKeepingTest::gameThatEndedLeavesNoFile()
{
    QFETCH(Command, end);
    Starts starts;
    std::unique_ptr<Game> game = starts.startOnFullBoard();
    move(*game, {1, 2}, {1, 4});
    GameState scored = game->state();
    // High enough for a place in the hall of fame, so the end of the game asks for a name.
    scored.score = 9500;
    game->setState(scored);
    game->keepGameInPlay();
    game->waitUntilKept();
    starts.host.nameAnswer = QStringLiteral("Ödön");
    std::optional<GameInPlay> keptWhileAsked;
    // Reads the file while the dialog is open, before the result has its name. The 9500 points
    // then prove that the ended game is still kept.
    starts.host.duringDialog = [&] { keptWhileAsked = starts.kept(); };

    Starts::run(*game, end);
    QCOMPARE(starts.host.nameRequests.size(), 1);
    QVERIFY(keptWhileAsked && keptWhileAsked->score == 9500);
    QCOMPARE(game->state().hallOfFame[1].name, QStringLiteral("Ödön"));
    game->waitUntilKept();
    QVERIFY(!QFileInfo::exists(starts.gameFile()));

    // A single second does not keep the new game, so no file may appear. The skip after it does,
    // though it is no move and leaves the move count at 0.
    Starts::run(*game, [](Game& g) { g.tickClock(); });
    game->waitUntilKept();
    QVERIFY(!QFileInfo::exists(starts.gameFile()));
    Starts::run(*game, [](Game& g) { g.skipColour(); });
    game->waitUntilKept();
    QVERIFY(starts.kept() == gameInPlayOf(game->state()));
    QCOMPARE(starts.kept()->moveCount, quint8(0));
}

void GameKeepingTest::noGameTheRulesCouldLeaveIsSetAside_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<bool>("playable");
    const auto at = [](int col, int row) { return std::size_t(cellIndex({col, row})); };
    QTest::newRow("as it was left") << Spoil([](GameInPlay&) {}) << true;
    // From here each row spoils one cell or field and leaves the rest as it was, so a refusal can
    // be traced to one rule.
    QTest::newRow("a cell code the game does not know")
        << Spoil([at](GameInPlay& g) { g.cells[at(6, 6)] = 7; }) << false;
    QTest::newRow("four balls of a colour") << Spoil([at](GameInPlay& g) { g.cells[at(1, 1)] = EmptyCell; }) << false;
    QTest::newRow("six balls of a colour") << Spoil([at](GameInPlay& g) { g.cells[at(6, 6)] = 1; }) << false;
    QTest::newRow("a hole not counted") << Spoil([at](GameInPlay& g) { g.cells[at(6, 6)] = Hole; }) << false;
    QTest::newRow("no turn") << Spoil([](GameInPlay& g) { g.turn = 0; }) << false;
    QTest::newRow("a sixth turn") << Spoil([](GameInPlay& g) { g.turn = 6; }) << false;
    QTest::newRow("a colour twice in the order") << Spoil([](GameInPlay& g) {
        g.colourOrder = {1, 2, 3, 4, 4};
    }) << false;
    QTest::newRow("life below 0") << Spoil([](GameInPlay& g) { g.life = -1; }) << false;
    QTest::newRow("a score below 0") << Spoil([](GameInPlay& g) { g.score = -5; }) << false;
    QTest::newRow("sixty minutes") << Spoil([](GameInPlay& g) { g.gameTime.minutes = 60; }) << false;
    QTest::newRow("sixty seconds in all") << Spoil([](GameInPlay& g) { g.totalTime.seconds = 60; }) << false;
}

// A file whose checksum is right but whose game the rules could never leave, as a program error
// or a hand's edit makes one, is no game to go on with: set aside like a damaged one.
void GameKeepingTest::noGameTheRulesCouldLeaveIsSetAside()
{
    QFETCH(Spoil, spoil);
    QFETCH(bool, playable);
    Starts starts;
    GameInPlay game;
    {
        std::unique_ptr<Game> first = starts.startOnFullBoard();
        game = gameInPlayOf(first->state());
        // Serves as a mark: a game begun afresh has move count 0, so 42 shows that the file's game
        // was taken up.
        game.moveCount = 42;
    }
    spoil(game);
    // Encoded after the spoiling, so the checksum fits the spoiled game and only the check of the
    // rules can refuse it.
    const QByteArray bytes = encodeGameInPlay({game, 7});
    QVERIFY(writeFile(starts.gameFile(), bytes));

    std::unique_ptr<Game> started = starts.start();
    const QList<FileProblem> problems = started->takeProblems();
    if (playable) {
        QVERIFY(gameInPlayOf(started->state()) == game);
        QVERIFY(problems.isEmpty());
        return;
    }
    QCOMPARE(started->state().moveCount, quint8(0));
    // The one problem reported names the place the file was moved to, its old name with .1 added.
    // The bytes there must be unchanged.
    QCOMPARE(problems,
             (QList<FileProblem>{
                 {FileProblem::Step::Damaged, DataFile::GameInPlayFile, starts.gameFile() + ".1", 0, 0, {}}}));
    QCOMPARE(readFile(starts.gameFile() + ".1"), bytes);
    QVERIFY(!QFileInfo::exists(starts.gameFile()));
}

void GameKeepingTest::twoGamesOnOneFolder_data()
{
    QTest::addColumn<bool>("firstClosesLast");
    QTest::newRow("the first closes last") << true;
    QTest::newRow("the second closes last") << false;
}

// A game another running game plays is left to it: the second game begins one of its own. Each
// keeps its own game while it runs, and the one that closes last is the one kept.
void GameKeepingTest::twoGamesOnOneFolder()
{
    QFETCH(bool, firstClosesLast);
    Starts starts;
    std::unique_ptr<Game> first = starts.startOnFullBoard();
    move(*first, {1, 2}, {1, 4});
    first->waitUntilKept();
    {
        // Moving the game into this block's local destroys it at the closing brace; first is then
        // null and can take the resumed game.
        std::unique_ptr<Game> left = std::move(first);
    }
    first = starts.start();
    QCOMPARE(first->state().moveCount, quint8(1));

    // Started while first is running, so it gets a fresh game with move count 0, not the kept one
    // with 1.
    std::unique_ptr<Game> second = starts.start();
    QCOMPARE(second->state().moveCount, quint8(0));
    QVERIFY(second->state().board != first->state().board);
    Starts::run(*second, [](Game& g) { g.skipColour(); });
    second->waitUntilKept();
    QVERIFY(starts.kept() == gameInPlayOf(second->state()));
    // Colour 2 is to move, as colour 1 has jumped. Both games write the same file, so the later
    // keeping replaces the earlier.
    move(*first, {4, 4}, {4, 5});
    first->waitUntilKept();
    QVERIFY(starts.kept() == gameInPlayOf(first->state()));

    // Taken before the loop, which destroys both games. Each ticks one more second there, and that
    // second is added to the expected clocks.
    const GameInPlay lastClosed = gameInPlayOf((firstClosesLast ? first : second)->state());
    for (std::unique_ptr<Game>* closing : firstClosesLast ? std::array{&second, &first} : std::array{&first, &second}) {
        // The one second is not written by run; the call with ToTheSecond brings it into the file
        // before the game is closed.
        Starts::run(**closing, [](Game& g) { g.tickClock(); });
        (*closing)->keepGameInPlay(Game::ClockKeeping::ToTheSecond);
        closing->reset();
    }
    std::unique_ptr<Game> third = starts.start();
    GameInPlay expected = lastClosed;
    expected.totalTime.seconds += 1;
    expected.gameTime.seconds += 1;
    QVERIFY(gameInPlayOf(third->state()) == expected);
}

QTEST_GUILESS_MAIN(GameKeepingTest)
#include "tst_game_keeping.moc"
