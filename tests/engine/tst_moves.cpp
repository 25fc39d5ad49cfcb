/*
 * Plays moves, skips and restarts on small laid-out boards and checks the state, the view and what
 * the host was told. A move is two clicks: the first selects a ball of the colour to move, the
 * second steps to a neighbour or jumps over a ball of its own colour. A step costs 1 life, a jump
 * gives 1, a skip costs 3, and an accepted move then adds life times holes. When life runs out the
 * game ends inside the same call, so a test that wants the final position must look at it through
 * duringDialog.
 */
#include "EngineFixture.h"

#include <random>

class MovesTest : public QObject {
    Q_OBJECT
private slots:
    void moveGeometry_data();
    void moveGeometry();
    void refusedMoveChangesOnlySelection();
    void selectionFollowsClicks();
    void holeTakesNoClick();
    void firstJumpOfAGame();
    void stepScoresLifeTimesHoles();
    void fiveMovesBringTheTurnBack();
    void stepOntoGiftAtLifeOne_data();
    void stepOntoGiftAtLifeOne();
    void lifeZeroAfterChoiceGift();
    void stepEndingTheGame();
    void skip_data();
    void skip();
    void skipDropsTheSelection();
    void skipEndingTheGameShowsTheTurnItWas();
    void restartCountsOnlyGamesWithAMove();
    void counterWraps();
    void moveSounds_data();
    void moveSounds();
    void longRandomPlayKeepsInvariants();
};

// The moving ball (colour 1) stands at (5,5); colour 1 moves.
void MovesTest::moveGeometry_data()
{
    QTest::addColumn<int>("toCol");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<char>("middle");  // what stands between, for two-cell targets
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("holes");

    const int neighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (auto [dc, dr] : neighbours)
        QTest::addRow("step %+d,%+d", dc, dr) << 5 + dc << 5 + dr << '.' << true << 0;
    const int jumps[8][2] = {{2, 2}, {2, -2}, {-2, -2}, {-2, 2}, {0, -2}, {0, 2}, {2, 0}, {-2, 0}};
    for (auto [dc, dr] : jumps)
        QTest::addRow("jump %+d,%+d", dc, dr) << 5 + dc << 5 + dr << '1' << true << 1;
    QTest::newRow("knight") << 6 << 7 << '.' << false << 0;
    // An own ball stands at (6,5), next to the mover, yet (7,6) is not in a straight line through
    // it, so there is no jump.
    QTest::newRow("knight beside own colour") << 7 << 6 << '1' << false << 0;
    QTest::newRow("three away") << 8 << 5 << '1' << false << 0;
    QTest::newRow("jump over other colour") << 7 << 5 << '2' << false << 0;
    QTest::newRow("jump over gift") << 7 << 5 << 'a' << false << 0;
    QTest::newRow("jump over free cell") << 7 << 5 << '.' << false << 0;
    QTest::newRow("jump over hole") << 7 << 5 << '#' << false << 0;
}

void MovesTest::moveGeometry()
{
    QFETCH(int, toCol);
    QFETCH(int, toRow);
    QFETCH(char, middle);
    QFETCH(bool, accepted);
    QFETCH(int, holes);

    QStringList rows = emptyRows();
    rows[4][4] = u'1';
    // Division rounds towards zero, so a step has the ball's own cell as its middle, while a jump
    // to (3,7) has (4,6). The check below keeps the middle ball from being laid on the start or
    // the target.
    const int midCol = 5 + (toCol - 5) / 2, midRow = 5 + (toRow - 5) / 2;
    if (middle != '.' && (midCol != 5 || midRow != 5) && (midCol != toCol || midRow != toRow))
        rows[midRow - 1][midCol - 1] = QChar::fromLatin1(middle);
    EngineFixture f(rows);

    f.move(5, 5, toCol, toRow);
    const GameState& s = f.state();
    QCOMPARE(f.code(toCol, toRow) == 1, accepted);
    const int holesBefore = middle == '#' ? 1 : 0;
    QCOMPARE(int(s.holesOnBoard), holesBefore + holes);
    QCOMPARE(s.board.count(Hole), int(s.holesOnBoard));
    QCOMPARE(s.turn, quint8(accepted ? 2 : 1));
    QCOMPARE(s.moveCount, quint8(accepted ? 1 : 0));
    // Life starts at 10: a jump makes it 11, a step 9, and a refused move leaves it.
    QCOMPARE(s.life, accepted ? (holes ? 11 : 9) : 10);
    QVERIFY(!s.selection.ballSelected);
    if (accepted && holes == 0)
        QCOMPARE(f.code(5, 5), quint8(EmptyCell));
    // A jump fills the target and turns the cell jumped over into a hole, while the start keeps
    // its ball. Two balls of the colour stood there before and two stand there after, so each
    // colour keeps its five.
    if (accepted && holes == 1) {
        QCOMPARE(f.code(5, 5), quint8(1));  // the jumping ball stays
        QCOMPARE(f.code(midCol, midRow), quint8(Hole));
        QVERIFY(!f.cell(midCol, midRow).visible);
    }
}

void MovesTest::refusedMoveChangesOnlySelection()
{
    QStringList rows = emptyRows();
    rows[4] = QStringLiteral("....12....");
    EngineFixture f(rows);
    const GameState before = f.state();

    f.move(5, 5, 9, 9);  // too far
    f.move(5, 5, 6, 5);  // a ball of another colour
    const GameState& s = f.state();
    QVERIFY(s.board == before.board);
    QCOMPARE(s.life, before.life);
    QCOMPARE(s.score, before.score);
    // A refused move is no turn, so the gift comes no nearer.
    QCOMPARE(s.giftCountdown, before.giftCountdown);
    QCOMPARE(s.turn, quint8(1));
    QVERIFY(!s.selection.ballSelected);
    QCOMPARE(f.host.sounds, QStringList());
    for (const CellView& cell : f.view().cells)
        QVERIFY(!cell.pressed);
    // The last cell clicked is remembered even when nothing is selected, so the cell means nothing
    // without ballSelected.
    QCOMPARE(s.selection.cell, (Cell{6, 5}));
}

void MovesTest::selectionFollowsClicks()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.1.2.....");
    EngineFixture f(rows);
    const auto selected = [&] { return f.state().selection.ballSelected; };

    f.game.clickCell({1, 1});
    QVERIFY(selected() && f.cell(1, 1).pressed);
    f.game.clickCell({3, 1});  // another ball of the colour takes the selection
    QVERIFY(selected() && f.cell(3, 1).pressed && !f.cell(1, 1).pressed);
    f.game.clickCell({3, 1});  // the same ball again keeps it
    QVERIFY(selected() && f.cell(3, 1).pressed);
    f.game.clickCell({5, 1});  // another colour drops it
    QVERIFY(!selected() && !f.cell(3, 1).pressed && !f.cell(5, 1).pressed);
    f.game.clickCell({9, 9});  // a free cell with nothing selected
    QVERIFY(!selected() && !f.cell(9, 9).pressed);
    QCOMPARE(f.code(9, 9), quint8(EmptyCell));
}

// A hole cannot be clicked: not even the selection changes.
void MovesTest::holeTakesNoClick()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1#........");
    EngineFixture f(rows);
    f.game.clickCell({1, 1});
    const GameState before = f.state();
    f.game.clickCell({2, 1});
    QVERIFY(f.state().selection.ballSelected);
    QCOMPARE(f.state().selection.cell, (Cell{1, 1}));
    QVERIFY(f.state().board == before.board);
    QCOMPARE(f.state().life, before.life);
}

void MovesTest::firstJumpOfAGame()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11........");
    EngineFixture f(rows);
    f.move(1, 1, 3, 1);

    const GameState& s = f.state();
    const GameView v = f.view();
    QCOMPARE(s.life, 11);
    QCOMPARE(s.holesOnBoard, quint8(1));
    QCOMPARE(s.holesMade, quint8(1));
    QCOMPARE(s.score, 11);
    QCOMPARE(v.lastGain, 11);
    QCOMPARE(v.score, 11);
    QCOMPARE(v.freeCells, 74);
    // 74 of 75 free cells are 98.67 per cent, shown as 99.
    QCOMPARE(v.freeCellsGauge.value, 99);
    QCOMPARE(s.turn, quint8(2));
    QCOMPARE(v.turn, 2);
    QCOMPARE(s.peakLife, quint8(11));
    QCOMPARE(v.peakLife, 11);
    QCOMPARE(v.cell({3, 1}).picture, ballPicture(1));
}

void MovesTest::stepScoresLifeTimesHoles()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11...2....");
    EngineFixture f(rows);
    f.move(1, 1, 3, 1);  // jump: life 11, one hole
    f.move(6, 1, 7, 1);  // step by colour 2: life 10, scores 10 x 1
    QCOMPARE(f.state().score, 21);
    QCOMPARE(f.view().lastGain, 10);
}

void MovesTest::fiveMovesBringTheTurnBack()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.2.3.4.5.");
    EngineFixture f(rows, {3, 1, 5, 2, 4});
    // Colour c stands in column 2c - 1; place 0 is unused. The order begins with colour 3, so the
    // first move is from (5,1) to (5,2).
    const int colOf[6] = {0, 1, 3, 5, 7, 9};
    for (int p = 0; p < 5; ++p) {
        const int colour = f.state().colourOrder[p];
        f.move(colOf[colour], 1, colOf[colour], 2);
        QCOMPARE(f.code(colOf[colour], 2), quint8(colour));
    }
    // After the fifth place in the order the turn goes back to 1, and five steps have taken life
    // from 10 to 5.
    QCOMPARE(f.state().turn, quint8(1));
    QCOMPARE(f.state().moveCount, quint8(5));
    QCOMPARE(f.state().life, 5);
}

// A step at life 1 onto each kind of target: some gifts may lift a life of 0.
void MovesTest::stepOntoGiftAtLifeOne_data()
{
    QTest::addColumn<char>("target");
    QTest::addColumn<bool>("gameGoesOn");
    QTest::addColumn<int>("lifeAfter");
    // The step brings life to 0 before the gift acts. Life gifts lift it to 3 or 5 and the game
    // goes on; with the other targets the game ends, and the 10 expected is the new game's life.
    QTest::newRow("free cell") << '.' << false << 10;
    QTest::newRow("clear holes") << 'a' << false << 10;
    QTest::newRow("life 3") << 'b' << true << 3;
    QTest::newRow("life 5") << 'c' << true << 5;
    QTest::newRow("ten holes") << 'd' << false << 10;
    QTest::newRow("points") << 'e' << false << 10;
    QTest::newRow("choice of +3") << 'f' << true << 3;
}

void MovesTest::stepOntoGiftAtLifeOne()
{
    QFETCH(char, target);
    QFETCH(bool, gameGoesOn);
    QFETCH(int, lifeAfter);

    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    rows[0][1] = QChar::fromLatin1(target);
    // Five holes make the score show the life after the gift: 3 x 5 = 15 or 5 x 5 = 25.
    rows[9] = QStringLiteral("#####22222");
    EngineFixture f(rows);
    f.host.pickedGift = 1;  // +3
    f.edit([](GameState& s) {
        s.life = 1;
        // The ended game must have a move behind it, or its number would not be counted up.
        s.moveCount = 7;
    });
    const quint16 gameNumber = f.state().gameNumber;

    f.move(1, 1, 2, 1);
    const GameState& s = f.state();
    QCOMPARE(s.life, lifeAfter);
    if (gameGoesOn) {
        QCOMPARE(f.code(2, 1), quint8(1));
        QCOMPARE(s.score, lifeAfter * 5);
        QCOMPARE(s.gameNumber, gameNumber);
        QCOMPARE(s.giftsTaken, quint8(1));
    } else {
        QCOMPARE(s.gameNumber, quint16(gameNumber + 1));
        QCOMPARE(s.moveCount, quint8(0));
        QCOMPARE(s.score, 0);
        QCOMPARE(f.ballsPerColour(), FiveOfEach);
        QCOMPARE(f.host.statistics.size(), 1);  // the end of the game was told with life 0
    }
}

void MovesTest::lifeZeroAfterChoiceGift()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1f1.2.....");
    rows[1] = QStringLiteral("....2.....");
    EngineFixture f(rows);
    // Unlike points lying openly on the board, points picked from a choice do not end the game at
    // life 0. It goes on without life, as the game waits for the choice before it is known whether
    // life comes back.
    f.host.pickedGift = 4;  // 5000 points: no life
    f.edit([](GameState& s) { s.life = 1; });
    f.move(1, 1, 2, 1);
    QCOMPARE(f.state().life, 0);
    QCOMPARE(f.code(2, 1), quint8(1));
    QCOMPARE(f.view().lifeGauge.value, 0);
    QCOMPARE(f.view().lifeGauge.back, Colours::Maroon);
    // The jump lifts life from 0 to 1 and makes one hole, so it adds 1 x 1 to the 5000.
    f.move(5, 1, 5, 3);  // colour 2 jumps: life 1 again
    QCOMPARE(f.state().life, 1);
    QCOMPARE(f.state().holesOnBoard, quint8(1));
    QCOMPARE(f.state().score, 5000 + 1);
}

void MovesTest::stepEndingTheGame()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    EngineFixture f(rows);
    f.edit([](GameState& s) {
        s.life = 1;
        s.score = 830;
        s.moveCount = 12;
        s.holesMade = 9;
        s.gameNumber = 6;
        s.gameTime = {0, 3, 5};
    });
    QList<int> duringDialog;
    // Once f.move returns, a new game is on the board, so the last position of the old one can be
    // seen only from here.
    f.host.duringDialog = [&] {
        const GameView v = f.view();
        duringDialog << v.cell({2, 1}).picture << v.cell({1, 1}).picture << v.lifeGauge.value;
    };

    f.move(1, 1, 2, 1);
    // The fatal step stays visible while its end is told.
    QCOMPARE(duringDialog, (QList<int>{ballPicture(1), NoPicture, 0}));
    QCOMPARE(f.host.statistics.size(), 1);
    const GameStatistics& told = f.host.statistics[0];
    // The number told already includes the game just ended, 6 + 1. The fatal step itself is not
    // counted: the moves stay at 12.
    QCOMPARE(told.gameNumber, quint16(7));
    QCOMPARE(told.score, 830);
    QCOMPARE(told.moves, quint8(12));
    QCOMPARE(told.holesOnBoard, quint8(0));
    QCOMPARE(told.holesMade, quint8(9));
    QCOMPARE(told.gameTime, (PlayClock{0, 3, 5}));
    const GameState& s = f.state();
    QCOMPARE(s.life, 10);
    QCOMPARE(f.view().lifeGauge.value, 10);
    QCOMPARE(s.gameNumber, quint16(7));
    QCOMPARE(s.moveCount, quint8(0));
    QCOMPARE(s.turn, quint8(1));
    // The mark of the fatal step must not pass into the new game.
    QVERIFY(!s.fatalStep);
    QCOMPARE(f.ballsPerColour(), FiveOfEach);
}

void MovesTest::skip_data()
{
    QTest::addColumn<int>("life");
    QTest::addColumn<bool>("ends");
    // A skip costs 3, so life 4 is the least that survives one; at 3 or below the game ends.
    QTest::newRow("life 4") << 4 << false;
    QTest::newRow("life 3") << 3 << true;
    QTest::newRow("life 1") << 1 << true;
}

void MovesTest::skip()
{
    QFETCH(int, life);
    QFETCH(bool, ends);
    EngineFixture f;
    f.edit([&](GameState& s) {
        s.life = life;
        s.moveCount = 2;
        s.score = 50;
    });
    const qint32 countdown = f.state().giftCountdown;
    const quint16 gameNumber = f.state().gameNumber;

    f.game.skipColour();
    const GameState& s = f.state();
    // Only the first sound is checked, as the end of a game may add others after it.
    QCOMPARE(f.host.sounds.first(), QStringLiteral("fx_skip"));
    if (ends) {
        QCOMPARE(f.host.statistics.size(), 1);
        QCOMPARE(s.gameNumber, quint16(gameNumber + 1));
        QCOMPARE(s.life, 10);
        QCOMPARE(s.turn, quint8(1));
    } else {
        QCOMPARE(s.life, 1);
        QCOMPARE(s.turn, quint8(2));
        QCOMPARE(f.view().turn, 2);
        // A skip brings the gift one nearer, but is neither a move nor a gain.
        QCOMPARE(s.giftCountdown, countdown - 1);
        QCOMPARE(s.moveCount, quint8(2));
        QCOMPARE(s.score, 50);
        QCOMPARE(f.view().lifeGauge.back, Colours::Maroon);
    }
}

void MovesTest::skipDropsTheSelection()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    EngineFixture f(rows);
    f.game.clickCell({1, 1});
    QVERIFY(f.state().selection.ballSelected);
    f.game.skipColour();
    QVERIFY(!f.state().selection.ballSelected);
    QVERIFY(!f.cell(1, 1).pressed);
    f.game.clickCell({2, 1});  // nothing moves: colour 1 is no longer selected
    QCOMPARE(f.code(2, 1), quint8(EmptyCell));
    QCOMPARE(f.code(1, 1), quint8(1));
}

// While a skip's end of game is told, the track bar still points at the colour that was skipped.
void MovesTest::skipEndingTheGameShowsTheTurnItWas()
{
    EngineFixture f;
    f.edit([](GameState& s) {
        // The skip takes life from 2 to -1, which the gauge shows as 0. The turn must still read 3
        // during the dialog, not 4, and becomes 1 only with the new game.
        s.life = 2;
        s.turn = 3;
    });
    QList<int> duringDialog;
    f.host.duringDialog = [&] { duringDialog << f.view().turn << f.view().lifeGauge.value; };
    f.game.skipColour();
    QCOMPARE(duringDialog, (QList<int>{3, 0}));
    QCOMPARE(f.state().turn, quint8(1));
}

void MovesTest::restartCountsOnlyGamesWithAMove()
{
    EngineFixture f;
    // No ball has moved yet, so this restart leaves the game number at 0 and shows no statistics.
    f.game.restart();
    f.game.skipColour();
    f.game.skipColour();
    f.game.skipColour();
    f.game.skipColour();  // the fourth skip from life 10 ends a game that had no move
    QCOMPARE(f.state().gameNumber, quint16(0));
    QCOMPARE(f.host.sounds.first(), QStringLiteral("fx_click"));
    QCOMPARE(f.host.statistics.size(), 1);  // life ran out
    // One move is enough to make the next restart count the game.
    f.edit([](GameState& s) { s.moveCount = 1; });
    f.game.restart();
    QCOMPARE(f.state().gameNumber, quint16(1));
    QCOMPARE(f.host.statistics.size(), 1);  // life left, no place: nothing shown
}

void MovesTest::counterWraps()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    EngineFixture f(rows, {1, 1, 1, 1, 1});  // keeps colour 1 to move for this check
    f.edit([](GameState& s) {
        // Life is set high so that the step cannot end the game. The move count has eight bits, so
        // 255 + 1 comes out as 0.
        s.life = 1000;
        s.moveCount = 255;
    });
    f.move(1, 1, 2, 1);
    QCOMPARE(f.state().moveCount, quint8(0));
    f.edit([](GameState& s) { s.life = 1; });
    // A count of 0 looks like a game without a move, so the game number is not raised.
    f.move(2, 1, 3, 1);  // ends the game with a move count of 0 after the wrap
    QCOMPARE(f.state().gameNumber, quint16(0));

    QStringList jump = emptyRows();
    jump[0] = QStringLiteral("11........");
    EngineFixture peak(jump);
    peak.edit([](GameState& s) {
        // The peak has eight bits too: life goes on to 256, but its peak becomes 0. The gauge
        // works from life and stays at 100.
        s.life = 255;
        s.peakLife = 255;
    });
    peak.move(1, 1, 3, 1);
    QCOMPARE(peak.state().life, 256);
    QCOMPARE(peak.state().peakLife, quint8(0));
    QCOMPARE(peak.view().lifeGauge.value, 100);
}

void MovesTest::moveSounds_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("toCol");
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("step") << "1........." << 2 << true << true << QStringList{"fx_step"};
    QTest::newRow("step, box clear") << "1........." << 2 << false << true << QStringList{};
    QTest::newRow("step, sound off") << "1........." << 2 << true << false << QStringList{};
    QTest::newRow("jump") << "11........" << 3 << true << true << QStringList{"fx_jump"};
    // A gift's sound takes the place of the move's: after a jump onto points only fx_win is heard,
    // without fx_jump.
    QTest::newRow("jump onto points") << "11e......." << 3 << true << true << QStringList{"fx_win"};
    QTest::newRow("step onto ten holes") << "1d........" << 2 << true << true << QStringList{"fx_lose"};
    QTest::newRow("refused") << "1........." << 5 << true << true << QStringList{};
}

void MovesTest::moveSounds()
{
    QFETCH(QString, row);
    QFETCH(int, toCol);
    QFETCH(bool, boxTicked);
    QFETCH(bool, soundOn);
    QFETCH(QStringList, heard);
    QStringList rows = emptyRows();
    rows[0] = row;
    EngineFixture f(rows);
    f.editSettings([&](Settings& s) {
        // One flag sets both boxes, because each row makes either a step or a jump and needs only
        // its own.
        s.stepSound = boxTicked;
        s.jumpSound = boxTicked;
        s.soundEffects = soundOn;
    });
    f.move(1, 1, toCol, 1);
    QCOMPARE(f.host.sounds, heard);
}

// Random clicks and skips: the board's bookkeeping must hold after every event.
void MovesTest::longRandomPlayKeepsInvariants()
{
    EngineFixture f;
    f.host.nameAnswer = QStringLiteral("Teszt");
    // The fixed seed gives the same clicks in each run, so a failing event can be met again.
    std::mt19937 pick(42);
    for (int event = 0; event < 40000; ++event) {
        // Out of 100 draws about 3 skip, 1 restarts, 6 bring a gift and the remaining 90 click a
        // cell anywhere on the board.
        const int what = int(pick() % 100);
        if (what < 3) {
            f.game.skipColour();
        } else if (what < 4) {
            f.game.restart();
        } else if (what < 10) {
            // Makes the gift due at once; waiting for the countdown would bring far fewer of them
            // into play.
            f.edit([](GameState& s) { s.giftCountdown = 0; });
            f.game.tickGift();
        } else {
            const int col = int(pick() % 10) + 1, row = int(pick() % 10) + 1;
            const GameState before = f.state();
            f.game.clickCell({col, row});
            const GameState& s = f.state();
            // An accepted move changes life or the move count, also when the count wraps from 255
            // to 0. If neither changed although a ball was selected, the click moved nothing, and
            // board, score and turn must be as before.
            if (s.moveCount == before.moveCount && s.life == before.life && before.selection.ballSelected) {
                QVERIFY(s.board == before.board);  // refused: only the selection changed
                QCOMPARE(s.score, before.score);
                QCOMPARE(s.turn, before.turn);
            }
        }
        const GameState& s = f.state();
        const GameView v = f.view();
        QCOMPARE(int(s.holesOnBoard), s.board.count(Hole));
        // 25 of the 100 cells hold balls, so more than 75 holes would mean that a ball was lost.
        QVERIFY(s.holesOnBoard <= 75);
        QCOMPARE(f.ballsPerColour(), FiveOfEach);
        int pressed = 0, hidden = 0;
        for (const CellView& cell : v.cells) {
            pressed += cell.pressed;
            hidden += !cell.visible;
        }
        // Holes are the only hidden cells, so the view must hide exactly as many as the state
        // counts.
        QCOMPARE(hidden, int(s.holesOnBoard));
        QVERIFY(pressed <= 1);
        // One pressed cell when a ball is selected, none otherwise: view and state must agree on
        // it.
        QCOMPARE(pressed == 1, s.selection.ballSelected);
        QVERIFY(s.turn >= 1 && s.turn <= 5);
    }
}

QTEST_GUILESS_MAIN(MovesTest)
#include "tst_moves.moc"
