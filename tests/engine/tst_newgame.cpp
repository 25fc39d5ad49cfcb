/*
 * Checks what a new game leaves in the engine and in the view that mirrors it, without opening a
 * window. Each test builds its own fixture, so no state passes between them, and then reads the
 * board, counters and view fields directly. One group looks at the exact starting values and at
 * what must be cleared from an earlier game, another at whether the random draws are even over
 * thousands of games. Boards, colour orders and pictures are indexed from 1.
 */
#include "EngineFixture.h"

#include <set>

class NewGameTest : public QObject {
    Q_OBJECT
private slots:
    void freshGameState();
    void holesOfEarlierGameAreFreeAgain();
    void firstGameBeforeSettingsHasNoCountdown();
    void colourOrderAndPlacesAreUniform();
    void redrawShowsColourOrderWithoutChangingState();
};

void NewGameTest::freshGameState()
{
    EngineFixture f;
    Game& g = f.game;

    // Slot 0 belongs to no colour; five colours with five balls each give the 25 counted below.
    QCOMPARE(f.ballsPerColour(), (std::array<int, 6>{0, 5, 5, 5, 5, 5}));
    int balls = 0;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row) {
            const CellView& cell = g.view.cell(col, row);
            QVERIFY(cell.visible);
            QVERIFY(!cell.pressed);
            const quint8 code = g.Board[col][row];
            QVERIFY(code == CellFree || isBall(code));
            QCOMPARE(cell.picture, code == CellFree ? NoPicture : ballPicture(code));
            balls += isBall(code);
        }
    QCOMPARE(balls, 25);

    // A repeated colour would shrink the set, so equality proves that positions 1 to 5 hold each
    // colour once.
    std::set<int> colours(g.ColorOrder.begin() + 1, g.ColorOrder.end());
    QCOMPARE(colours, (std::set<int>{1, 2, 3, 4, 5}));
    for (int p = 1; p <= 5; ++p)
        QCOMPARE(g.view.colorPictures[p], ballPicture(g.ColorOrder[p]));

    QCOMPARE(g.OrderPos, quint8(1));
    QCOMPARE(g.view.TrackBar1, 1);
    QCOMPARE(g.Life, 10);
    QCOMPARE(g.Score, 0);
    QCOMPARE(g.HolesOnBoard, quint8(0));
    QCOMPARE(g.HolesMade, quint8(0));
    QCOMPARE(g.MoveCount, quint8(0));
    QCOMPARE(g.GiftsTaken, quint8(0));
    QCOMPARE(g.PeakLife, quint8(10));
    QVERIFY(!g.Selected);
    QCOMPARE(g.view.pluslabel, QStringLiteral("+ 0"));
    QCOMPARE(g.view.lblScore, QStringLiteral("000000"));
    // 100 cells less 25 balls leaves 75.
    QCOMPARE(g.view.Label1, QStringLiteral("Elérhető mezők: 75 db."));
    QCOMPARE(g.view.Gauge1.value, 100);
    QCOMPARE(g.view.LifeMeter.value, 10);
    QCOMPARE(g.view.LifeMeter.back, Colors::White);
    QCOMPARE(g.view.LifeMeter.bar, Colors::Black);
    QCOMPARE(g.view.LifeMeter.hint, QStringLiteral("Ebben a játékban 10% volt a legmagasabb"));
    QCOMPARE(g.view.RecScorePointer.value, 0);
    QVERIFY(g.SoundOn);
    QVERIFY(g.view.soundButtonPressed);
}

void NewGameTest::holesOfEarlierGameAreFreeAgain()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("###a......");
    f.setBoard(rows);
    // Set to a nonzero value so that the check for 0 below fails if NewGame does not reset it.
    f.game.GameHours = 1;
    f.game.NewGame();
    QCOMPARE(f.hiddenButtons(), 0);
    QCOMPARE(f.game.HolesOnBoard, quint8(0));
    QCOMPARE(f.game.GameHours, quint8(0));
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row)
            QVERIFY(!isGift(f.game.Board[col][row]));
}

void NewGameTest::firstGameBeforeSettingsHasNoCountdown()
{
    EngineFixture f(false);
    f.game.NewGame();  // the settings words are still 0
    QCOMPARE(f.game.GiftCountdown, 0);
    f.game.Settings[GiftRarity] = 10;
    f.game.NewGame();
    // Both ends are allowed, so a rarity of 10 accepts 100 different countdowns.
    QVERIFY(f.game.GiftCountdown >= 20 && f.game.GiftCountdown <= 119);
}

// Loose chi-square checks over many games; the seed source is a counter, so it cannot flake.
void NewGameTest::colourOrderAndPlacesAreUniform()
{
    EngineFixture f;
    constexpr int games = 12000;
    std::array<std::array<int, 6>, 6> colourAtPosition{};
    std::array<std::array<int, 11>, 11> ballAtCell{};
    // One fixture serves all rounds, so each game starts from the leftovers of the one before.
    for (int i = 0; i < games; ++i) {
        f.game.NewGame();
        for (int p = 1; p <= 5; ++p)
            ++colourAtPosition[p][f.game.ColorOrder[p]];
        for (int col = 1; col <= 10; ++col)
            for (int row = 1; row <= 10; ++row)
                ballAtCell[col][row] += isBall(f.game.Board[col][row]);
    }
    double chiOrder = 0;
    // Each colour is expected 2400 times at each position.
    const double expectedOrder = games / 5.0;
    for (int p = 1; p <= 5; ++p)
        for (int c = 1; c <= 5; ++c)
            chiOrder += std::pow(colourAtPosition[p][c] - expectedOrder, 2) / expectedOrder;
    // Every row and column of counts adds up to 12000, which leaves (5 - 1) * (5 - 1) free.
    QVERIFY2(chiOrder < 60, qPrintable(QString::number(chiOrder)));  // 16 degrees of freedom

    double chiCells = 0;
    // Each cell should hold a ball in 3000 games; one that held 3300 would alone add 300 * 300 /
    // 3000 = 30 to the sum.
    const double expectedCell = games * 25 / 100.0;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row)
            chiCells += std::pow(ballAtCell[col][row] - expectedCell, 2) / expectedCell;
    QVERIFY2(chiCells < 200, qPrintable(QString::number(chiCells)));  // 99 degrees of freedom
}

void NewGameTest::redrawShowsColourOrderWithoutChangingState()
{
    EngineFixture f;
    const auto board = f.game.Board;
    // The new game has already drawn the right pictures, so they are wiped first; otherwise a
    // redraw that did nothing would pass.
    f.game.view.colorPictures.fill(NoPicture);
    f.game.RedrawColorOrder();
    for (int p = 1; p <= 5; ++p)
        QCOMPARE(f.game.view.colorPictures[p], ballPicture(f.game.ColorOrder[p]));
    QVERIFY(f.game.Board == board);
}

// The moc include after this is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(NewGameTest)
#include "tst_newgame.moc"
