#include "EngineFixture.h"

class GiftsTest : public QObject {
    Q_OBJECT
private slots:
    void countdownRange_data();
    void countdownRange();
    void arrivalTick();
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
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("often") << 3 << 6 << 35;
    QTest::newRow("rarely") << 10 << 20 << 119;
}

void GiftsTest::countdownRange()
{
    QFETCH(int, frequency);
    QFETCH(int, low);
    QFETCH(int, high);
    EngineFixture f;
    int seenLow = 1000, seenHigh = -1;
    for (int i = 0; i < 5000; ++i) {
        f.game.drawGiftCountdown(frequency);
        seenLow = std::min(seenLow, f.game.GiftCountdown);
        seenHigh = std::max(seenHigh, f.game.GiftCountdown);
    }
    QCOMPARE(seenLow, low);
    QCOMPARE(seenHigh, high);
}

void GiftsTest::arrivalTick()
{
    EngineFixture f;
    Game& g = f.game;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("##########");
    rows[1] = QStringLiteral("1111122222");
    rows[2] = QStringLiteral("abc.......");
    f.setBoard(rows);
    const auto board = g.Board;

    g.GiftCountdown = 1;
    g.Timer4Timer();
    QVERIFY(g.Board == board);
    QCOMPARE(f.host.sounds, QStringList());

    for (int i = 0; i < 50; ++i) {
        g.GiftCountdown = -i;
        const auto before = g.Board;
        g.Timer4Timer();
        int changed = 0;
        for (int col = 1; col <= 10; ++col)
            for (int row = 1; row <= 10; ++row)
                if (g.Board[col][row] != before[col][row]) {
                    ++changed;
                    QCOMPARE(before[col][row], quint8(CellFree));
                    QVERIFY(g.view.cell(col, row).visible);
                    QVERIFY(isGift(g.Board[col][row]));
                    QCOMPARE(g.view.cell(col, row).picture, giftPicture(g.Board[col][row]));
                }
        QCOMPARE(changed, 1);
        QVERIFY(g.GiftCountdown >= 6 && g.GiftCountdown <= 35);
    }
    QCOMPARE(f.host.sounds.first(), QStringLiteral("fx_surp"));
}

void GiftsTest::arrivalWithNoFreeCellWaits()
{
    EngineFixture f;
    Game& g = f.game;
    QStringList rows(10, QStringLiteral("##########"));
    rows[0] = QStringLiteral("1111122222");
    rows[1] = QStringLiteral("3333344444");
    rows[2] = QStringLiteral("55555aaaaa");
    f.setBoard(rows);
    g.GiftCountdown = -3;
    g.Timer4Timer();
    QCOMPARE(g.GiftCountdown, -3);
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
    Game& g = f.game;
    f.host.options[Option::asoha] = noChoice;
    f.host.options[Option::anelada] = noCrate;
    std::array<int, 17> kinds{};
    constexpr int arrivals = 14000;
    for (int i = 0; i < arrivals; ++i) {
        f.setBoard(emptyRows());
        g.GiftCountdown = 0;
        g.Timer4Timer();
        for (int col = 1; col <= 10; ++col)
            for (int row = 1; row <= 10; ++row)
                ++kinds[g.Board[col][row]];
    }
    const int allowed = 7 - noChoice - noCrate;
    QCOMPARE(kinds[GiftChoice] == 0, noChoice);
    QCOMPARE(kinds[GiftCrate] == 0, noCrate);
    for (int code = GiftClearHoles; code <= GiftCrate; ++code) {
        if ((code == GiftChoice && noChoice) || (code == GiftCrate && noCrate))
            continue;
        const double share = double(kinds[code]) / arrivals;
        QVERIFY2(std::abs(share - 1.0 / allowed) < 0.02, qPrintable(QString("code %1: %2").arg(code).arg(share)));
    }
}

void GiftsTest::barrelByJumpScoresNothing()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11a.......");
    rows[5] = QStringLiteral("###.......");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;
    g.HolesMade = 3;
    f.move(1, 1, 3, 1);
    QCOMPARE(g.HolesOnBoard, quint8(0));
    QCOMPARE(g.HolesMade, quint8(4));
    QCOMPARE(f.hiddenButtons(), 0);
    QCOMPARE(g.Score, 0);
    QCOMPARE(g.view.cell(2, 1).picture, NoPicture);  // the cleared hole lost its picture
    QCOMPARE(g.view.Gauge1.value, 100);
    QCOMPARE(g.view.Label1, QStringLiteral("Elérhető mezők: 75 db."));
    QCOMPARE(g.GiftsTaken, quint8(1));
    QCOMPARE(f.host.sounds, QStringList{"fx_win"});
}

void GiftsTest::lifeGiftAboveHundred()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11c.......");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;
    g.Life = 97;  // the jump makes 98, the gift 103
    g.PeakLife = 50;
    f.move(1, 1, 3, 1);
    QCOMPARE(g.Life, 103);
    QCOMPARE(g.PeakLife, quint8(103));
    QCOMPARE(g.view.LifeMeter.value, 100);
    QCOMPARE(g.view.LifeMeter.hint, QStringLiteral("Ebben a játékban 103% volt a legmagasabb"));
    QCOMPARE(g.view.LifeMeter.bar, Colors::Black);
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
    EngineFixture f;
    Game& g = f.game;
    // Colour 1 steps from (1,1) onto the bean at (2,1), which frees (1,1).
    QStringList rows(10, QStringLiteral("##########"));
    rows[0] = QStringLiteral("1d11112222");
    rows[1] = QStringLiteral("2333334444");
    rows[2] = QStringLiteral("455555.###");
    for (int i = 0; i < freeCells - 2; ++i)
        rows[3 + i / 10][i % 10] = u'.';
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    const quint8 holesBefore = g.HolesOnBoard;
    g.HolesMade = 2;
    f.move(1, 1, 2, 1);
    QCOMPARE(int(g.HolesOnBoard), holesBefore + hidden);
    QCOMPARE(int(g.HolesMade), 2 + hidden);
    QCOMPARE(f.hiddenButtons(), int(g.HolesOnBoard));
    QCOMPARE(g.Score, 9 * int(g.HolesOnBoard));
    QVERIFY(g.HolesOnBoard <= 75);
}

void GiftsTest::treasureChestAddsBeforeTheMove()
{
    EngineFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1e........");
    rows[9] = QStringLiteral("##........");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    f.game.Score = 100;
    f.move(1, 1, 2, 1);
    QCOMPARE(f.game.Score, 100 + 5000 + 9 * 2);
    QCOMPARE(f.game.view.lblScore, QStringLiteral("005118"));
    QCOMPARE(f.game.view.pluslabel, QStringLiteral("+ 18"));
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
    Game& g = f.game;
    for (int i = 0; i < 40; ++i) {
        QStringList rows = emptyRows();
        rows[0] = QStringLiteral("1.........");
        rows[0][1] = QChar::fromLatin1(gift);
        rows[9] = QStringLiteral("###.......");
        f.setBoard(rows);
        f.setOrder({1, 2, 3, 4, 5});
        g.Life = 20;
        g.Score = 0;
        g.GiftsTaken = 0;
        f.host.sounds.clear();
        f.host.prizes.clear();
        f.host.pickedGift = i % 5;
        f.move(1, 1, 2, 1);
        const int code = gift == 'f' ? 10 + i % 5 : 9 + f.host.prizes.value(0);
        QCOMPARE(g.GiftsTaken, quint8(1));
        QCOMPARE(f.host.sounds, QStringList{code == GiftTenHoles ? "fx_lose" : "fx_win"});
        const int expectedLife = 19 + (code == GiftLife3 ? 3 : code == GiftLife5 ? 5 : 0);
        QCOMPARE(g.Life, expectedLife);
        const int holes = code == GiftClearHoles ? 0 : code == GiftTenHoles ? 13 : 3;
        QCOMPARE(int(g.HolesOnBoard), holes);
        QCOMPARE(g.Score, (code == GiftPoints ? 5000 : 0) + expectedLife * holes);
    }
    if (gift == 'g')
        QCOMPARE(f.host.prizes.size(), 1);
}

void GiftsTest::giftArrivesBehindDialogNeverOnLandingCell()
{
    EngineFixture f;
    QStringList rows(10, QStringLiteral("##########"));
    rows[0] = QStringLiteral("1f.2222233");
    rows[1] = QStringLiteral("3334444455");
    rows[2] = QStringLiteral("5551111###");
    f.setBoard(rows);
    f.setOrder({1, 2, 3, 4, 5});
    Game& g = f.game;
    f.host.pickedGift = 4;
    f.host.duringDialog = [&] {
        g.GiftCountdown = 0;
        g.Timer4Timer();
    };
    f.move(1, 1, 2, 1);
    QCOMPARE(g.Board[2][1], quint8(1));
    // Only (1,1), freed by the step, and (3,1) were free while the dialog was open.
    QVERIFY(isGift(g.Board[1][1]) || isGift(g.Board[3][1]));
}

QTEST_GUILESS_MAIN(GiftsTest)
#include "tst_gifts.moc"
