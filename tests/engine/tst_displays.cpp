/*
 * Checks the figures a game offers for display: the gauges, padded numbers, two play clocks, the
 * status line and the hall of fame hints. Apart from the plain padding test, each test builds its
 * own EngineFixture, overwrites part of the state through edit(), drives a timer step by hand
 * where one is needed, and reads the result from view() or state(). The order of those calls
 * matters, because the status line and the hints are kept readings: a plain edit does not reach
 * them until a clock tick or a new read of the list.
 */
#include "EngineFixture.h"

#include "engine/TextFormats.h"

class DisplaysTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data before the slot it is named after, then runs that slot
    // once for each row, so the two names must stay paired.
    void recordGauge_data();
    void recordGauge();
    void zeroPad_data();
    void zeroPad();
    void lifeColours_data();
    void lifeColours();
    void blinkAlternates();
    void availableCells_data();
    void availableCells();
    void clocksRollOver_data();
    void clocksRollOver();
    void statusLine();
    void hallOfFameHintsKeepTheirLastRead();
};

// The expected gauge values fit score * 100 / (record + 1), rounded down and capped at 100. For
// 2500 against 10000 that is 250000 / 10001, so 24 and not 25. A score equal to the record
// therefore stops at 99, and only a score above it fills the gauge and makes a record holder.
void DisplaysTest::recordGauge_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<bool>("recordHolder");
    QTest::newRow("0") << 0 << 10000 << "000000" << 0 << false;
    QTest::newRow("42") << 42 << 10000 << "000042" << 0 << false;
    QTest::newRow("2500") << 2500 << 10000 << "002500" << 24 << false;
    QTest::newRow("5000") << 5000 << 10000 << "005000" << 49 << false;
    QTest::newRow("7500") << 7500 << 10000 << "007500" << 74 << false;
    QTest::newRow("equal to record") << 10000 << 10000 << "010000" << 99 << false;
    QTest::newRow("above record") << 10001 << 10000 << "010001" << 100 << true;
    QTest::newRow("six digits") << 123456 << 10000 << "123456" << 100 << true;
    QTest::newRow("seven digits") << 1234567 << 10000 << "1234567" << 100 << true;
    // A record of 0 must neither divide by zero nor keep the gauge empty: 5 points already beat
    // it.
    QTest::newRow("record of 0") << 5 << 0 << "000005" << 100 << true;
    QTest::newRow("just below a huge record") << 999999 << 1000000 << "999999" << 99 << false;
}

// The record is the points of the first hall of fame entry, so the test sets it there. The bar
// turns lime only for a record holder, while the background stays white in both cases.
void DisplaysTest::recordGauge()
{
    QFETCH(int, score);
    QFETCH(int, record);
    QFETCH(QString, text);
    QFETCH(int, gauge);
    QFETCH(bool, recordHolder);
    EngineFixture f;
    f.edit([&](GameState& s) {
        s.hallOfFame[0].points = record;
        s.score = score;
    });
    const GameView v = f.view();
    QCOMPARE(v.score, score);
    QCOMPARE(scoreText(score), text);
    QCOMPARE(v.recordGauge.value, gauge);
    QCOMPARE(v.recordGauge.bar, recordHolder ? Colours::Lime : Colours::Black);
    QCOMPARE(v.recordGauge.back, Colours::White);
    QCOMPARE(v.recordHolder, recordHolder);
}

// The width is a minimum: 7 is padded to 07, but 123 at width 2 keeps its three digits. 65535 is
// the largest value a quint16 can carry.
void DisplaysTest::zeroPad_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("7,2") << 7 << 2 << "07";
    QTest::newRow("123,2") << 123 << 2 << "123";
    QTest::newRow("0,5") << 0 << 5 << "00000";
    QTest::newRow("65535,3") << 65535 << 3 << "65535";
}

void DisplaysTest::zeroPad()
{
    QFETCH(int, n);
    QFETCH(int, width);
    QFETCH(QString, text);
    // The leading :: is needed, since inside this class the bare name means the test slot, which
    // takes no arguments.
    QCOMPARE(::zeroPad(quint16(n), quint16(width)), text);
}

// The warning covers a life of 5 and below and ends at 6. The shown value is capped at 100, so a
// life of 150 still fits the gauge.
void DisplaysTest::lifeColours_data()
{
    QTest::addColumn<int>("life");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("warning");
    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("5") << 5 << 5 << true;
    QTest::newRow("6") << 6 << 6 << false;
    QTest::newRow("150") << 150 << 100 << false;
}

void DisplaysTest::lifeColours()
{
    QFETCH(int, life);
    QFETCH(int, shown);
    QFETCH(bool, warning);
    EngineFixture f;
    f.edit([&](GameState& s) { s.life = life; });
    // The edit only sets the number; this call brings the gauge colours and the blinking flag into
    // line with it.
    f.game.updateLifeColours();
    const GaugeView meter = f.view().lifeGauge;
    QCOMPARE(meter.value, shown);
    QCOMPARE(meter.back, warning ? Colours::Maroon : Colours::White);
    QCOMPARE(meter.bar, warning ? Colours::Red : Colours::Black);
    QCOMPARE(f.view().blinking, warning);
}

// With a low life the meter starts in its warning colours, so the first tick turns the background
// white and the second turns it maroon again. The phase is set to false beforehand to give the
// sequence a fixed start.
void DisplaysTest::blinkAlternates()
{
    EngineFixture f;
    f.edit([](GameState& s) {
        s.life = 3;
        s.blinkPhase = false;
    });
    f.game.updateLifeColours();
    QList<Rgb> backs;
    for (int i = 0; i < 4; ++i) {
        f.game.tickBlink();
        backs << f.view().lifeGauge.back;
    }
    QCOMPARE(backs, (QList<Rgb>{Colours::White, Colours::Maroon, Colours::White, Colours::Maroon}));

    f.edit([](GameState& s) { s.life = 6; });
    // At a life of 6 the warning is over, and the ticks that follow must leave the background
    // white.
    f.game.updateLifeColours();
    f.game.tickBlink();
    f.game.tickBlink();
    QCOMPARE(f.view().lifeGauge.back, Colours::White);
    QCOMPARE(f.state().blinkPhase, false);  // flips on every tick whatever the meter shows
}

// The percentage is the share of 75 cells still free, rounded to the nearest whole number, unlike
// the record gauge. With 1 hole 74 / 75 is 98.67 and gives 99; with 2 holes 73 / 75 is 97.33 and
// gives 97.
void DisplaysTest::availableCells_data()
{
    QTest::addColumn<int>("holes");
    QTest::addColumn<int>("percent");
    for (auto [holes, percent] : {std::pair{0, 100}, {1, 99}, {2, 97}, {10, 87}, {12, 84}, {74, 1}, {75, 0}})
        QTest::addRow("%d holes", holes) << holes << percent;
}

void DisplaysTest::availableCells()
{
    QFETCH(int, holes);
    QFETCH(int, percent);
    EngineFixture f;
    f.edit([&](GameState& s) { s.holesOnBoard = quint8(holes); });
    QCOMPARE(f.view().freeCells, 75 - holes);
    QCOMPARE(f.view().freeCellsGauge.value, percent);
}

void DisplaysTest::clocksRollOver_data()
{
    QTest::addColumn<QList<int>>("before");  // h, m, s
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("second") << QList<int>{0, 0, 5} << QList<int>{0, 0, 6};
    QTest::newRow("minute") << QList<int>{0, 0, 59} << QList<int>{0, 1, 0};
    QTest::newRow("hour") << QList<int>{0, 59, 59} << QList<int>{1, 0, 0};
    // Hours are kept in a quint8, so the hour after 255 is 0.
    QTest::newRow("hours wrap") << QList<int>{255, 59, 59} << QList<int>{0, 0, 0};
}

namespace {

PlayClock clockOf(const QList<int>& hms)
{
    return {quint8(hms[0]), quint8(hms[1]), quint8(hms[2])};
}

}  // namespace

// One tick must advance both clocks, each with its own carry. The total time rolls over first
// while the game time goes plainly from 7:07:07 to 7:07:08; then the game time gets the rollover.
void DisplaysTest::clocksRollOver()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    EngineFixture f;
    f.edit([&](GameState& s) {
        s.totalTime = clockOf(before);
        s.gameTime = {7, 7, 7};
    });
    f.game.tickClock();
    QCOMPARE(f.state().totalTime, clockOf(after));
    QCOMPARE(f.state().gameTime, (PlayClock{7, 7, 8}));

    // Kept so that the second tick can be seen to move the total time as well.
    const PlayClock total = f.state().totalTime;
    f.edit([&](GameState& s) { s.gameTime = clockOf(before); });
    f.game.tickClock();
    QCOMPARE(f.state().gameTime, clockOf(after));
    QVERIFY(f.state().totalTime != total);
}

void DisplaysTest::statusLine()
{
    EngineFixture f;
    QVERIFY(!f.view().status);  // none until the first tick
    f.edit([](GameState& s) {
        s.totalTime = {1, 5, 8};
        s.gameTime = {0, 3, 6};
        s.moveCount = 45;
        s.holesOnBoard = 12;
        s.holesMade = 14;
        s.gameNumber = 3;
    });
    f.game.tickClock();
    // The clocks advance before the line is taken: 1:05:08 and 0:03:06 are read as 1:05:09 and
    // 0:03:07. The other figures appear as they were set.
    const StatusReading expected{{1, 5, 9}, {0, 3, 7}, 45, 12, 14, 3};
    QCOMPARE(f.view().status, expected);
    f.edit([](GameState& s) { s.moveCount = 46; });
    QCOMPARE(f.view().status, expected);  // the line is written at the clock's ticks only
}

// The hints' figures change only where the list is read, and a failed read leaves them as they were.
void DisplaysTest::hallOfFameHintsKeepTheirLastRead()
{
    EngineFixture f;
    QCOMPARE(f.view().hallOfFameFigures, (HallOfFameFigures{10000, 1000}));
    // This changes the table in memory without reading the list, so the hint still gives the old
    // record of 10000.
    f.edit([](GameState& s) { s.hallOfFame[0].points = 20000; });
    QCOMPARE(f.view().hallOfFameFigures, (HallOfFameFigures{10000, 1000}));

    // This game is never started, so the list has not been read and there are no figures to show.
    EngineFixture unread(false);
    QVERIFY(!unread.view().hallOfFameFigures);
}

QTEST_GUILESS_MAIN(DisplaysTest)
#include "tst_displays.moc"
