/*
 * Checks when a gift arrives, where it lands, which kind it is and what it does to the player who
 * takes it. Arrivals are forced by setting giftCountdown to 0 or below and calling tickGift; gifts
 * are taken by laying a letter on the board and moving a ball onto it. The letters a to g stand
 * for the seven kinds. Scores depend on order: the move costs or gives life first, the gift acts
 * next, and life times holes is added last.
 */
#include "EngineFixture.h"

class GiftsTest : public QObject {
    Q_OBJECT
private slots:
    void countdownRange_data();
    void countdownRange();
    void arrivalTick();
    void arrivalUsesTheRarityInRange();
    void arrivalWithNoFreeCellWaits();
    void kindDistribution_data();
    void kindDistribution();
    void barrelByJumpScoresNothing();
    void lifeGiftAboveHundred();
    void coffeeBean_data();
    void coffeeBean();
    void treasureChestAddsBeforeTheMove();
    void choiceAndCrateApplyOnce_data();
    void choiceAndCrateApplyOnce();
    void giftArrivesBehindDialogNeverOnLandingCell();
};

void GiftsTest::countdownRange_data()
{
    // The limits are 2 x rarity and 12 x rarity - 1: rarity 3 gives 6 to 35, rarity 10 gives 20 to
    // 119.
    QTest::addColumn<int>("rarity");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("often") << 3 << 6 << 35;
    QTest::newRow("rarely") << 10 << 20 << 119;
}

void GiftsTest::countdownRange()
{
    QFETCH(int, rarity);
    QFETCH(int, low);
    QFETCH(int, high);
    EngineFixture f;
    // Both start outside every possible countdown, so the first draw replaces them. 5000 draws
    // over at most 100 values are plenty to meet both ends.
    int seenLow = 1000, seenHigh = -1;
    for (int i = 0; i < 5000; ++i) {
        f.game.drawGiftCountdown(rarity);
        seenLow = std::min(seenLow, f.state().giftCountdown);
        seenHigh = std::max(seenHigh, f.state().giftCountdown);
    }
    QCOMPARE(seenLow, low);
    QCOMPARE(seenHigh, high);
}

void GiftsTest::arrivalTick()
{
    QStringList rows = emptyRows();
    // Ten holes, ten balls and three gifts leave 77 free cells, enough for the 50 arrivals below,
    // which each fill one.
    rows[0] = QStringLiteral("##########");
    rows[1] = QStringLiteral("1111122222");
    rows[2] = QStringLiteral("abc.......");
    EngineFixture f(rows);
    const Board board = f.state().board;

    // A countdown of 1 is not yet due. The loop below begins at 0 and goes down to -49, and each
    // of these brings a gift at the next tick.
    f.edit([](GameState& s) { s.giftCountdown = 1; });
    f.game.tickGift();
    QVERIFY(f.state().board == board);
    QCOMPARE(f.host.sounds, QStringList());

    for (int i = 0; i < 50; ++i) {
        f.edit([i](GameState& s) { s.giftCountdown = -i; });
        const Board before = f.state().board;
        f.game.tickGift();
        int changed = 0;
        before.forEachCell([&](Cell cell) {
            const quint8 code = f.state().board[cell];
            if (code == before[cell])
                return;
            ++changed;
            QCOMPARE(before[cell], quint8(EmptyCell));
            QVERIFY(isGift(code));
            QVERIFY(f.view().cell(cell).visible);
            QCOMPARE(f.view().cell(cell).picture, giftPicture(code));
        });
        QCOMPARE(changed, 1);
        QVERIFY(f.state().giftCountdown >= 6 && f.state().giftCountdown <= 35);
    }
    QCOMPARE(f.host.sounds.first(), QStringLiteral("fx_surp"));
}

// A rarity read from a file outside 3..10 is kept for new games; arrivals use the slider's range.
void GiftsTest::arrivalUsesTheRarityInRange()
{
    EngineFixture f;
    // The arrival treats 40 as 10, so its highest countdown is 119. newGame uses the 40 as it
    // stands, so its lowest is 2 x 40 = 80.
    f.editSettings([](Settings& s) { s.giftRarity = 40; });
    int highest = 0;
    for (int i = 0; i < 2000; ++i) {
        f.edit([](GameState& s) { s.giftCountdown = 0; });
        f.game.tickGift();
        highest = std::max(highest, f.state().giftCountdown);
        // Takes the gift away again; otherwise the board would fill up long before 2000 arrivals,
        // and the ticks would then only wait.
        f.edit([](GameState& s) { layBoardText(s, emptyRows()); });
    }
    QCOMPARE(highest, 119);
    f.game.newGame();
    QVERIFY(f.state().giftCountdown >= 80);
}

void GiftsTest::arrivalWithNoFreeCellWaits()
{
    // 25 balls, 5 gifts and 70 holes fill all 100 cells. The countdown has to stay at -3, so the
    // gift remains due for a later tick.
    QStringList rows(10, QStringLiteral("##########"));
    rows[0] = QStringLiteral("1111122222");
    rows[1] = QStringLiteral("3333344444");
    rows[2] = QStringLiteral("55555aaaaa");
    EngineFixture f(rows);
    f.edit([](GameState& s) { s.giftCountdown = -3; });
    f.game.tickGift();
    QCOMPARE(f.state().giftCountdown, -3);
    QCOMPARE(f.host.sounds, QStringList());
}

void GiftsTest::kindDistribution_data()
{
    QTest::addColumn<bool>("noChoice");
    QTest::addColumn<bool>("noCrate");
    QTest::newRow("all kinds") << false << false;
    QTest::newRow("no choice") << true << false;
    QTest::newRow("no crate") << false << true;
    QTest::newRow("neither") << true << true;
}

void GiftsTest::kindDistribution()
{
    QFETCH(bool, noChoice);
    QFETCH(bool, noCrate);
    EngineFixture f;
    f.editSettings([&](Settings& s) {
        s.noChoiceGift = noChoice;
        s.noCrate = noCrate;
    });
    // Indexed by cell code, the highest being CrateGift. Free cells are counted too, but only the
    // gift codes are read below.
    std::array<int, 17> kinds{};
    constexpr int arrivals = 14000;
    for (int i = 0; i < arrivals; ++i) {
        f.edit([](GameState& s) {
            layBoardText(s, emptyRows());
            s.giftCountdown = 0;
        });
        f.game.tickGift();
        f.state().board.forEachCell([&](Cell cell) { ++kinds[f.state().board[cell]]; });
    }
    // Each switched-off kind counts as 1 here: with both off, 5 kinds remain and each should take
    // 0.2 of the arrivals, give or take 0.02.
    const int allowed = 7 - noChoice - noCrate;
    QCOMPARE(kinds[ChoiceGift] == 0, noChoice);
    QCOMPARE(kinds[CrateGift] == 0, noCrate);
    for (int code = ClearHolesGift; code <= CrateGift; ++code) {
        if ((code == ChoiceGift && noChoice) || (code == CrateGift && noCrate))
            continue;
        const double share = double(kinds[code]) / arrivals;
        QVERIFY2(std::abs(share - 1.0 / allowed) < 0.02, qPrintable(QString("code %1: %2").arg(code).arg(share)));
    }
}

void GiftsTest::barrelByJumpScoresNothing()
{
    QStringList rows = emptyRows();
    // The jump makes a fourth hole and life 11, then the gift clears all four, so the score is 11
    // x 0. holesMade counts holes ever made and goes from 3 to 4 without falling back.
    rows[0] = QStringLiteral("11a.......");
    rows[5] = QStringLiteral("###.......");
    EngineFixture f(rows);
    f.edit([](GameState& s) { s.holesMade = 3; });
    f.move(1, 1, 3, 1);
    const GameState& s = f.state();
    QCOMPARE(s.holesOnBoard, quint8(0));
    QCOMPARE(s.holesMade, quint8(4));
    QCOMPARE(s.board.count(Hole), 0);
    QCOMPARE(s.score, 0);
    QCOMPARE(f.cell(2, 1).picture, NoPicture);  // the cleared hole is a free cell again
    QVERIFY(f.cell(2, 1).visible);
    QCOMPARE(f.view().freeCellsGauge.value, 100);
    QCOMPARE(f.view().freeCells, 75);
    QCOMPARE(s.giftsTaken, quint8(1));
    QCOMPARE(f.host.sounds, QStringList{"fx_win"});
}

void GiftsTest::lifeGiftAboveHundred()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11c.......");
    EngineFixture f(rows);
    f.edit([](GameState& s) {
        s.life = 97;  // the jump makes 98, the gift 103
        s.peakLife = 50;
    });
    f.move(1, 1, 3, 1);
    QCOMPARE(f.state().life, 103);
    QCOMPARE(f.state().peakLife, quint8(103));
    const GaugeView meter = f.view().lifeGauge;
    // The gauge stops at 100, while life and its peak go on to 103.
    QCOMPARE(meter.value, 100);
    QCOMPARE(f.view().peakLife, 103);
    QCOMPARE(meter.bar, Colours::Black);
}

void GiftsTest::coffeeBean_data()
{
    QTest::addColumn<int>("freeCells");
    QTest::addColumn<int>("hidden");
    QTest::newRow("20 free") << 20 << 10;
    QTest::newRow("5 free") << 5 << 5;
}

void GiftsTest::coffeeBean()
{
    QFETCH(int, freeCells);
    QFETCH(int, hidden);
    // Colour 1 steps from (1,1) onto the bean at (2,1), which frees (1,1).
    QStringList rows(10, QStringLiteral("##########"));
    rows[0] = QStringLiteral("1d11112222");
    rows[1] = QStringLiteral("2333334444");
    rows[2] = QStringLiteral("455555.###");
    // Two of the free cells exist without this loop: (7,3) and (1,1), which the step frees. For 20
    // the loop opens 18 holes, ten in the fourth row and eight in the fifth.
    for (int i = 0; i < freeCells - 2; ++i)
        rows[3 + i / 10][i % 10] = u'.';
    EngineFixture f(rows);
    const quint8 holesBefore = f.state().holesOnBoard;
    f.edit([](GameState& s) { s.holesMade = 2; });
    f.move(1, 1, 2, 1);
    const GameState& s = f.state();
    QCOMPARE(int(s.holesOnBoard), holesBefore + hidden);
    QCOMPARE(int(s.holesMade), 2 + hidden);
    QCOMPARE(s.board.count(Hole), int(s.holesOnBoard));
    // The step leaves life 9. With 20 free cells there are 55 holes, then 65, which score 585;
    // with 5 there are 70, then 75, which score 675.
    QCOMPARE(s.score, 9 * int(s.holesOnBoard));
    QVERIFY(s.holesOnBoard <= 75);
}

void GiftsTest::treasureChestAddsBeforeTheMove()
{
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1e........");
    rows[9] = QStringLiteral("##........");
    EngineFixture f(rows);
    f.edit([](GameState& s) { s.score = 100; });
    f.move(1, 1, 2, 1);
    // 5000 from the chest, then life 9 times 2 holes. Only the 18 count as the last gain.
    QCOMPARE(f.state().score, 100 + 5000 + 9 * 2);
    QCOMPARE(f.view().score, 5118);
    QCOMPARE(f.view().lastGain, 18);
}

void GiftsTest::choiceAndCrateApplyOnce_data()
{
    QTest::addColumn<char>("gift");
    QTest::newRow("choice") << 'f';
    QTest::newRow("crate") << 'g';
}

void GiftsTest::choiceAndCrateApplyOnce()
{
    QFETCH(char, gift);
    EngineFixture f;
    for (int i = 0; i < 40; ++i) {
        QStringList rows = emptyRows();
        rows[0] = QStringLiteral("1.........");
        rows[0][1] = QChar::fromLatin1(gift);
        rows[9] = QStringLiteral("###.......");
        f.edit([&](GameState& s) {
            layBoardText(s, rows);
            setColourOrder(s, {1, 2, 3, 4, 5});
            s.life = 20;
            s.score = 0;
            s.giftsTaken = 0;
        });
        f.host.sounds.clear();
        f.host.prizes.clear();
        f.host.pickedGift = i % 5;
        f.move(1, 1, 2, 1);
        // The choice is known from the picked place, 0 to 4 giving codes 10 to 14. What the crate
        // held is known only from the prize the host was shown.
        const int code = gift == 'f' ? 10 + i % 5 : f.host.prizes.value(0);
        const GameState& s = f.state();
        QCOMPARE(s.giftsTaken, quint8(1));
        QCOMPARE(s.lastGift, quint8(code));  // the gift it gave, for the words that tell it
        QCOMPARE(f.host.sounds, QStringList{code == TenHolesGift ? "fx_lose" : "fx_win"});
        const int expectedLife = 19 + (code == Life3Gift ? 3 : code == Life5Gift ? 5 : 0);
        QCOMPARE(s.life, expectedLife);
        // Three holes lie on the board; ten more make 13. The score uses life and holes after the
        // gift: ten holes give 19 x 13 = 247, life 3 gives 22 x 3 = 66.
        const int holes = code == ClearHolesGift ? 0 : code == TenHolesGift ? 13 : 3;
        QCOMPARE(int(s.holesOnBoard), holes);
        QCOMPARE(s.score, (code == PointsGift ? 5000 : 0) + expectedLife * holes);
    }
    if (gift == 'g')
        QCOMPARE(f.host.prizes.size(), 1);
}

void GiftsTest::giftArrivesBehindDialogNeverOnLandingCell()
{
    QStringList rows(10, QStringLiteral("##########"));
    rows[0] = QStringLiteral("1f.2222233");
    rows[1] = QStringLiteral("3334444455");
    rows[2] = QStringLiteral("5551111###");
    EngineFixture f(rows);
    f.host.pickedGift = 4;
    // Makes a gift due and lets it arrive while the player is still choosing. The ball's landing
    // cell must already count as taken, or the new gift could fall under the ball.
    f.host.duringDialog = [&] {
        f.edit([](GameState& s) { s.giftCountdown = 0; });
        f.game.tickGift();
    };
    f.move(1, 1, 2, 1);
    QCOMPARE(f.code(2, 1), quint8(1));
    // Only (1,1), freed by the step, and (3,1) were free while the dialog was open.
    QVERIFY(isGift(f.code(1, 1)) || isGift(f.code(3, 1)));
}

QTEST_GUILESS_MAIN(GiftsTest)
#include "tst_gifts.moc"
