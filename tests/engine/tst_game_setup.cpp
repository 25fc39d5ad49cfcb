/*
 * Checks what a new game starts from, in the engine's state and in the view drawn from it. Single
 * games are compared with fixed start values, also after a spoiled board or with settings not yet
 * loaded; then thousands of games are dealt to see that colours and places come out evenly.
 */
#include "EngineFixture.h"

#include <set>

class GameSetupTest : public QObject {
    Q_OBJECT
private slots:
    void freshGameState();
    void holesOfEarlierGameAreFreeAgain();
    void firstGameBeforeSettingsHasNoCountdown();
    void colourOrderAndPlacesAreUniform();
};

void GameSetupTest::freshGameState()
{
    EngineFixture f;
    const GameState& s = f.state();
    const GameView v = f.view();

    QCOMPARE(f.ballsPerColour(), FiveOfEach);
    int balls = 0;
    s.board.forEachCell([&](Cell cell) {
        const CellView& shown = v.cell(cell);
        QVERIFY(shown.visible);
        QVERIFY(!shown.pressed);
        const quint8 code = s.board[cell];
        QVERIFY(code == EmptyCell || isBall(code));
        QCOMPARE(shown.picture, code == EmptyCell ? NoPicture : ballPicture(code));
        balls += isBall(code);
    });
    QCOMPARE(balls, 25);

    // The set drops duplicates, so finding all five colours in it proves that none stands twice in
    // the order.
    std::set<int> colours(s.colourOrder.begin(), s.colourOrder.end());
    QCOMPARE(colours, (std::set<int>{1, 2, 3, 4, 5}));
    for (int p = 0; p < 5; ++p)
        QCOMPARE(v.colourOrder[p], ballPicture(s.colourOrder[p]));

    QCOMPARE(s.turn, quint8(1));
    QCOMPARE(v.turn, 1);
    QCOMPARE(s.life, 10);
    QCOMPARE(s.score, 0);
    QCOMPARE(s.holesOnBoard, quint8(0));
    QCOMPARE(s.holesMade, quint8(0));
    QCOMPARE(s.moveCount, quint8(0));
    QCOMPARE(s.giftsTaken, quint8(0));
    QCOMPARE(s.peakLife, quint8(10));
    QVERIFY(!s.selection.ballSelected);
    QCOMPARE(v.lastGain, 0);
    QCOMPARE(v.score, 0);
    // 100 cells less 25 balls. The gauge shows the share of these 75 that is still free, here 100
    // per cent.
    QCOMPARE(v.freeCells, 75);
    QCOMPARE(v.freeCellsGauge.value, 100);
    QCOMPARE(v.lifeGauge.value, 10);
    QCOMPARE(v.lifeGauge.back, Colours::White);
    QCOMPARE(v.lifeGauge.bar, Colours::Black);
    QCOMPARE(v.peakLife, 10);
    QCOMPARE(v.recordGauge.value, 0);
    QVERIFY(s.settings.soundEffects);
    QVERIFY(v.soundOn);
}

void GameSetupTest::holesOfEarlierGameAreFreeAgain()
{
    QStringList rows = emptyRows();
    // Three holes and a gift from the game before, all of which must be gone after newGame.
    rows[0] = QStringLiteral("###a......");
    EngineFixture f(rows);
    f.edit([](GameState& s) { s.gameTime.hours = 1; });
    f.game.newGame();
    QCOMPARE(f.state().board.count(Hole), 0);
    QCOMPARE(f.state().holesOnBoard, quint8(0));
    QCOMPARE(f.state().gameTime.hours, quint8(0));
    f.state().board.forEachCell([&](Cell cell) {
        QVERIFY(!isGift(f.state().board[cell]));
        QVERIFY(f.view().cell(cell).visible);
    });
}

void GameSetupTest::firstGameBeforeSettingsHasNoCountdown()
{
    EngineFixture f(false);
    f.game.newGame();  // the settings are still all 0
    QCOMPARE(f.state().giftCountdown, 0);
    f.editSettings([](Settings& s) { s.giftRarity = 10; });
    f.game.newGame();
    // The range follows the rarity r as 2r to 12r - 1: for 10 that is 20 to 119, and for 0 no
    // countdown is left.
    QVERIFY(f.state().giftCountdown >= 20 && f.state().giftCountdown <= 119);
}

// Loose chi-square checks over many games; the seed source is a counter, so it cannot flake.
void GameSetupTest::colourOrderAndPlacesAreUniform()
{
    EngineFixture f;
    constexpr int games = 12000;
    // Second index is the colour itself, 1 to 5, so place 0 stays unused.
    std::array<std::array<int, 6>, 5> colourAtPosition{};
    std::array<int, 100> ballAtCell{};
    for (int i = 0; i < games; ++i) {
        f.game.newGame();
        for (int p = 0; p < 5; ++p)
            ++colourAtPosition[p][f.state().colourOrder[p]];
        f.state().board.forEachCell(
            [&](Cell cell) { ballAtCell[(cell.col - 1) * 10 + cell.row - 1] += isBall(f.state().board[cell]); });
    }
    double chiOrder = 0;
    const double expectedOrder = games / 5.0;
    for (int p = 0; p < 5; ++p)
        for (int c = 1; c <= 5; ++c)
            chiOrder += std::pow(colourAtPosition[p][c] - expectedOrder, 2) / expectedOrder;
    // Each position and each colour adds up to 12000, which leaves 4 x 4 free counts; each count
    // is expected to be 2400.
    QVERIFY2(chiOrder < 60, qPrintable(QString::number(chiOrder)));  // 16 degrees of freedom

    double chiCells = 0;
    // 25 balls on 100 cells put a ball on each cell in a quarter of the games, 3000 of 12000.
    const double expectedCell = games * 25 / 100.0;
    for (int balls : ballAtCell)
        chiCells += std::pow(balls - expectedCell, 2) / expectedCell;
    QVERIFY2(chiCells < 200, qPrintable(QString::number(chiCells)));  // 99 degrees of freedom
}

QTEST_GUILESS_MAIN(GameSetupTest)
#include "tst_game_setup.moc"
