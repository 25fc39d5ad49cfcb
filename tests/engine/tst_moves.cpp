#include "EngineFixture.h"

class MovesTest : public QObject {
    Q_OBJECT
private slots:
    void moveGeometry_data();
    void moveGeometry();
    void refusedMoveChangesOnlySelection();
    void selectionFollowsClicks();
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

    EngineFixture f;
    QStringList rows = emptyRows();
    rows[4][4] = u'1';
    const int midCol = 5 + (toCol - 5) / 2, midRow = 5 + (toRow - 5) / 2;
    if (middle != '.' && (midCol != 5 || midRow != 5) && (midCol != toCol || midRow != toRow))
        rows[midRow - 1][midCol - 1] = QChar::fromLatin1(middle);
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});

    f.move(5, 5, toCol, toRow);
    Game& g = f.game;
    QCOMPARE(g.Board[toCol][toRow] == 1, accepted);
    const int holesBefore = middle == '#' ? 1 : 0;
    QCOMPARE(int(g.HolesOnBoard), holesBefore + holes);
    QCOMPARE(f.hiddenButtons(), int(g.HolesOnBoard));
    QCOMPARE(g.OrderPos, quint8(accepted ? 2 : 1));
    QCOMPARE(g.MoveCount, quint8(accepted ? 1 : 0));
    QCOMPARE(g.Life, accepted ? (holes ? 11 : 9) : 10);
    QVERIFY(!g.Selected);
    if (accepted && holes == 0)
        QCOMPARE(g.Board[5][5], quint8(CellFree));
    if (accepted && holes == 1) {
        QCOMPARE(g.Board[5][5], quint8(1));  // the jumping ball stays
        QVERIFY(!g.view.cell(midCol, midRow).visible);
        QCOMPARE(g.view.cell(midCol, midRow).picture, ballPicture(1));  // a hole keeps its picture
    }
}

void MovesTest::refusedMoveChangesOnlySelection()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[4] = QStringLiteral("....12....");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;
    const auto board = g.Board;
    const qint32 life = g.Life, score = g.Score, countdown = g.GiftCountdown;

    f.move(5, 5, 9, 9);  // too far
    f.move(5, 5, 6, 5);  // a ball of another colour
    QVERIFY(g.Board == board);
    QCOMPARE(g.Life, life);
    QCOMPARE(g.Score, score);
    QCOMPARE(g.GiftCountdown, countdown);
    QCOMPARE(g.OrderPos, quint8(1));
    QVERIFY(!g.Selected);
    QCOMPARE(f.host.sounds, QStringList());
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row)
            QVERIFY(!g.view.cell(col, row).pressed);
    QCOMPARE(g.SelCol, quint8(6));
    QCOMPARE(g.SelRow, quint8(5));
}

void MovesTest::selectionFollowsClicks()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.1.2.....");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;

    g.BoardButtonClick(1, 1);
    QVERIFY(g.Selected && g.view.cell(1, 1).pressed);
    g.BoardButtonClick(3, 1);  // another ball of the colour takes the selection
    QVERIFY(g.Selected && g.view.cell(3, 1).pressed && !g.view.cell(1, 1).pressed);
    g.BoardButtonClick(3, 1);  // the same ball again keeps it
    QVERIFY(g.Selected && g.view.cell(3, 1).pressed);
    g.BoardButtonClick(5, 1);  // another colour drops it
    QVERIFY(!g.Selected && !g.view.cell(3, 1).pressed && !g.view.cell(5, 1).pressed);
    g.BoardButtonClick(9, 9);  // a free cell with nothing selected
    QVERIFY(!g.Selected && !g.view.cell(9, 9).pressed);
    QCOMPARE(g.Board[9][9], quint8(CellFree));
}

void MovesTest::firstJumpOfAGame()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11........");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    f.move(1, 1, 3, 1);

    Game& g = f.game;
    QCOMPARE(g.Life, 11);
    QCOMPARE(g.HolesOnBoard, quint8(1));
    QCOMPARE(g.HolesMade, quint8(1));
    QCOMPARE(g.Score, 11);
    QCOMPARE(g.view.pluslabel, QStringLiteral("+ 11"));
    QCOMPARE(g.view.lblScore, QStringLiteral("000011"));
    QCOMPARE(g.view.Label1, QStringLiteral("Elérhető mezők: 74 db."));
    QCOMPARE(g.view.Gauge1.value, 99);
    QCOMPARE(g.OrderPos, quint8(2));
    QCOMPARE(g.view.TrackBar1, 2);
    QCOMPARE(g.PeakLife, quint8(11));
    QCOMPARE(g.view.LifeMeter.hint, QStringLiteral("Ebben a játékban 11% volt a legmagasabb"));
    QCOMPARE(g.view.cell(3, 1).picture, ballPicture(1));
}

void MovesTest::stepScoresLifeTimesHoles()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11...2....");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    f.move(1, 1, 3, 1);  // jump: life 11, one hole
    f.move(6, 1, 7, 1);  // step by colour 2: life 10, scores 10 x 1
    QCOMPARE(f.game.Score, 21);
    QCOMPARE(f.game.view.pluslabel, QStringLiteral("+ 10"));
}

void MovesTest::fiveMovesBringTheTurnBack()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.2.3.4.5.");
    f.setBoard(rows);
    f.setOrder({3, 1, 5, 2, 4});
    const int colOf[6] = {0, 1, 3, 5, 7, 9};
    for (int p = 1; p <= 5; ++p) {
        const int colour = f.game.ColorOrder[p];
        f.move(colOf[colour], 1, colOf[colour], 2);
        QCOMPARE(f.game.Board[colOf[colour]][2], quint8(colour));
    }
    QCOMPARE(f.game.OrderPos, quint8(1));
    QCOMPARE(f.game.MoveCount, quint8(5));
    QCOMPARE(f.game.Life, 5);
}

// A step at life 1 onto each kind of target: some gifts may lift a life of 0.
void MovesTest::stepOntoGiftAtLifeOne_data()
{
    QTest::addColumn<char>("target");
    QTest::addColumn<bool>("gameGoesOn");
    QTest::addColumn<int>("lifeAfter");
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

    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    rows[0][1] = QChar::fromLatin1(target);
    rows[9] = QStringLiteral("#####22222");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    f.host.pickedGift = 1;  // +3
    Game& g = f.game;
    g.Life = 1;
    g.MoveCount = 7;
    const quint16 gameNumber = g.GameNumber;

    f.move(1, 1, 2, 1);
    QCOMPARE(g.Life, lifeAfter);
    if (gameGoesOn) {
        QCOMPARE(g.Board[2][1], quint8(1));
        QCOMPARE(g.Score, lifeAfter * 5);
        QCOMPARE(g.GameNumber, gameNumber);
        QCOMPARE(g.GiftsTaken, quint8(1));
    } else {
        QCOMPARE(g.GameNumber, quint16(gameNumber + 1));
        QCOMPARE(g.MoveCount, quint8(0));
        QCOMPARE(g.Score, 0);
        QCOMPARE(f.ballsPerColour(), (std::array<int, 6>{0, 5, 5, 5, 5, 5}));
        QCOMPARE(f.host.statistics.size(), 1);  // EndOfGame ran with life 0
    }
}

void MovesTest::lifeZeroAfterChoiceGift()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1f1.2.....");
    rows[1] = QStringLiteral("....2.....");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    f.host.pickedGift = 4;  // 5000 points: no life
    Game& g = f.game;
    g.Life = 1;
    f.move(1, 1, 2, 1);
    QCOMPARE(g.Life, 0);
    QCOMPARE(g.Board[2][1], quint8(1));
    QCOMPARE(g.view.LifeMeter.value, 0);
    QCOMPARE(g.view.LifeMeter.back, Colors::Maroon);
    f.move(5, 1, 5, 3);  // colour 2 jumps: life 1 again
    QCOMPARE(g.Life, 1);
    QCOMPARE(g.HolesOnBoard, quint8(1));
    QCOMPARE(g.Score, 5000 + 1);
}

void MovesTest::stepEndingTheGame()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;
    g.Life = 1;
    g.Score = 830;
    g.MoveCount = 12;
    g.HolesMade = 9;
    g.GameNumber = 6;
    g.GameMinutes = 3;
    g.GameSeconds = 5;
    QList<int> pictureDuringDialog;
    f.host.duringDialog = [&] { pictureDuringDialog << g.view.cell(2, 1).picture << g.view.LifeMeter.value; };

    f.move(1, 1, 2, 1);
    QCOMPARE(pictureDuringDialog, (QList<int>{ballPicture(1), 0}));  // the fatal step stays visible
    QCOMPARE(f.host.statistics.size(), 1);
    QCOMPARE(f.host.statistics[0].lblJatexam, QStringLiteral("A 007. játékról"));
    QCOMPARE(f.host.statistics[0].lblScore, QStringLiteral("00830"));
    QCOMPARE(f.host.statistics[0].lblSteps, QStringLiteral("012"));
    QCOMPARE(f.host.statistics[0].lblgametime, QStringLiteral("00:03:05"));
    QCOMPARE(g.Life, 10);
    QCOMPARE(g.view.LifeMeter.value, 10);
    QCOMPARE(g.GameNumber, quint16(7));
    QCOMPARE(g.MoveCount, quint8(0));
    QCOMPARE(g.OrderPos, quint8(1));
}

void MovesTest::skip_data()
{
    QTest::addColumn<int>("life");
    QTest::addColumn<bool>("ends");
    QTest::newRow("life 4") << 4 << false;
    QTest::newRow("life 3") << 3 << true;
    QTest::newRow("life 1") << 1 << true;
}

void MovesTest::skip()
{
    QFETCH(int, life);
    QFETCH(bool, ends);
    EngineFixture f;
    Game& g = f.game;
    g.Life = life;
    g.MoveCount = 2;
    g.Score = 50;
    const qint32 countdown = g.GiftCountdown;
    const quint16 gameNumber = g.GameNumber;

    g.BitBtn3Click();
    QCOMPARE(f.host.sounds.first(), QStringLiteral("fx_skip"));
    if (ends) {
        QCOMPARE(f.host.statistics.size(), 1);
        QCOMPARE(g.GameNumber, quint16(gameNumber + 1));
        QCOMPARE(g.Life, 10);
        QCOMPARE(g.OrderPos, quint8(1));
    } else {
        QCOMPARE(g.Life, 1);
        QCOMPARE(g.OrderPos, quint8(2));
        QCOMPARE(g.view.TrackBar1, 2);
        QCOMPARE(g.GiftCountdown, countdown - 1);
        QCOMPARE(g.MoveCount, quint8(2));
        QCOMPARE(g.Score, 50);
        QCOMPARE(g.view.LifeMeter.back, Colors::Maroon);
    }
}

void MovesTest::skipDropsTheSelection()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;
    g.BoardButtonClick(1, 1);
    QVERIFY(g.Selected);
    g.BitBtn3Click();
    QVERIFY(!g.Selected);
    QVERIFY(!g.view.cell(1, 1).pressed);
    g.BoardButtonClick(2, 1);  // nothing moves: colour 1 is no longer selected
    QCOMPARE(g.Board[2][1], quint8(CellFree));
    QCOMPARE(g.Board[1][1], quint8(1));
}

void MovesTest::restartCountsOnlyGamesWithAMove()
{
    EngineFixture f;
    Game& g = f.game;
    g.ReStartGame();
    g.BitBtn3Click();
    g.BitBtn3Click();
    g.BitBtn3Click();
    g.BitBtn3Click();  // the fourth skip from life 10 ends a game that had no move
    QCOMPARE(g.GameNumber, quint16(0));
    QCOMPARE(f.host.sounds.first(), QStringLiteral("fx_click"));
    QCOMPARE(f.host.statistics.size(), 1);  // life ran out
    g.MoveCount = 1;
    g.ReStartGame();
    QCOMPARE(g.GameNumber, quint16(1));
    QCOMPARE(f.host.statistics.size(), 1);  // life left, no place: nothing shown
}

void MovesTest::counterWraps()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1.........");
    f.setBoard(rows);
    f.setOrder({1, 1, 1, 1, 1});  // keeps colour 1 to move for this check
    Game& g = f.game;
    g.Life = 1000;
    g.MoveCount = 255;
    f.move(1, 1, 2, 1);
    QCOMPARE(g.MoveCount, quint8(0));
    g.Life = 1;
    f.move(2, 1, 3, 1);  // ends the game with MoveCount 0 after the wrap
    QCOMPARE(g.GameNumber, quint16(0));

    EngineFixture peak;
    QStringList jump = emptyRows();
    jump[0] = QStringLiteral("11........");
    peak.setBoard(jump);
    peak.setOrder({1, 2, 3, 4, 5});
    peak.game.Life = 255;
    peak.game.PeakLife = 255;
    peak.move(1, 1, 3, 1);
    QCOMPARE(peak.game.Life, 256);
    QCOMPARE(peak.game.PeakLife, quint8(0));
    QCOMPARE(peak.game.view.LifeMeter.value, 100);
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
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = row;
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    f.host.options[Option::hlepes] = boxTicked;
    f.host.options[Option::hugras] = boxTicked;
    f.game.SoundOn = soundOn;
    f.move(1, 1, toCol, 1);
    QCOMPARE(f.host.sounds, heard);
}

// Random clicks and skips: the board's bookkeeping must hold after every event.
void MovesTest::longRandomPlayKeepsInvariants()
{
    EngineFixture f;
    Game& g = f.game;
    f.host.nameAnswer = QStringLiteral("Teszt");
    std::mt19937 pick(42);
    for (int event = 0; event < 40000; ++event) {
        const int what = int(pick() % 100);
        if (what < 3) {
            g.BitBtn3Click();
        } else if (what < 4) {
            g.ReStartGame();
        } else if (what < 10) {
            f.host.frequency = 3;
            g.GiftCountdown = 0;
            g.Timer4Timer();
        } else {
            const int col = int(pick() % 10) + 1, row = int(pick() % 10) + 1;
            if (g.isHole(col, row))
                continue;  // a hidden button cannot be clicked
            const auto board = g.Board;
            const qint32 life = g.Life, score = g.Score;
            const quint8 order = g.OrderPos, moves = g.MoveCount;
            const bool wasSelected = g.Selected;
            g.BoardButtonClick(col, row);
            if (g.MoveCount == moves && g.Life == life && wasSelected) {
                QVERIFY(g.Board == board);  // refused: only the selection changed
                QCOMPARE(g.Score, score);
                QCOMPARE(g.OrderPos, order);
            }
        }
        QCOMPARE(int(g.HolesOnBoard), f.hiddenButtons());
        QVERIFY(g.HolesOnBoard <= 75);
        QCOMPARE(f.ballsPerColour(), (std::array<int, 6>{0, 5, 5, 5, 5, 5}));
        int pressed = 0;
        for (int col = 1; col <= 10; ++col)
            for (int row = 1; row <= 10; ++row) {
                pressed += g.view.cell(col, row).pressed;
                if (!g.view.cell(col, row).visible)
                    QCOMPARE(g.Board[col][row], quint8(CellFree));
            }
        QVERIFY(pressed <= 1);
        QCOMPARE(pressed == 1, g.Selected);
        QVERIFY(g.OrderPos >= 1 && g.OrderPos <= 5);
    }
}

QTEST_GUILESS_MAIN(MovesTest)
#include "tst_moves.moc"
