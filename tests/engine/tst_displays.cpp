#include "EngineFixture.h"

class DisplaysTest : public QObject {
    Q_OBJECT
private slots:
    void formatScore_data();
    void formatScore();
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
};

void DisplaysTest::formatScore_data()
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
    QTest::newRow("record of 0") << 5 << 0 << "000005" << 100 << true;
    QTest::newRow("just below a huge record") << 999999 << 1000000 << "999999" << 99 << false;
}

void DisplaysTest::formatScore()
{
    QFETCH(int, score);
    QFETCH(int, record);
    QFETCH(QString, text);
    QFETCH(int, gauge);
    QFETCH(bool, recordHolder);
    EngineFixture f;
    f.game.HiScores[1].Points = record;
    f.game.Score = score;
    QCOMPARE(f.game.FormatScore(QString::number(score)), text);
    const GaugeView& g = f.game.view.RecScorePointer;
    QCOMPARE(g.value, gauge);
    QCOMPARE(g.bar, recordHolder ? Colors::Lime : Colors::Black);
    QCOMPARE(g.back, Colors::White);
    QCOMPARE(g.hint, recordHolder ? QStringLiteral("Ön a rekorder!")
                                  : QStringLiteral("Hány százaléka az Ön pontja a rekordpontnak"));
    QCOMPARE(f.game.FormatScore(QString()), QString());
}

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
    QCOMPARE(ZeroPad(quint16(n), quint16(width)), text);
}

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
    f.game.Life = life;
    f.game.showLife();
    QCOMPARE(f.game.view.LifeMeter.value, shown);
    QCOMPARE(f.game.view.LifeMeter.back, warning ? Colors::Maroon : Colors::White);
    QCOMPARE(f.game.view.LifeMeter.bar, warning ? Colors::Red : Colors::Black);
}

void DisplaysTest::blinkAlternates()
{
    EngineFixture f;
    Game& g = f.game;
    g.Life = 3;
    g.showLife();
    g.BlinkPhase = false;
    QList<Rgb> backs;
    for (int i = 0; i < 4; ++i) {
        g.Timer3Timer();
        backs << g.view.LifeMeter.back;
    }
    QCOMPARE(backs, (QList<Rgb>{Colors::White, Colors::Maroon, Colors::White, Colors::Maroon}));

    g.Life = 6;
    g.showLife();
    g.Timer3Timer();
    g.Timer3Timer();
    QCOMPARE(g.view.LifeMeter.back, Colors::White);
    QCOMPARE(g.BlinkPhase, false);  // flips on every tick whatever the meter shows
}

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
    f.game.HolesOnBoard = quint8(holes);
    f.game.showAvailableCells();
    QCOMPARE(f.game.view.Label1, QStringLiteral("Elérhető mezők: %1 db.").arg(75 - holes));
    QCOMPARE(f.game.view.Gauge1.value, percent);
}

void DisplaysTest::clocksRollOver_data()
{
    QTest::addColumn<QList<int>>("before");  // h, m, s
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("second") << QList<int>{0, 0, 5} << QList<int>{0, 0, 6};
    QTest::newRow("minute") << QList<int>{0, 0, 59} << QList<int>{0, 1, 0};
    QTest::newRow("hour") << QList<int>{0, 59, 59} << QList<int>{1, 0, 0};
    QTest::newRow("hours wrap") << QList<int>{255, 59, 59} << QList<int>{0, 0, 0};
}

void DisplaysTest::clocksRollOver()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    EngineFixture f;
    Game& g = f.game;
    g.TotalHours = quint8(before[0]);
    g.TotalMinutes = quint8(before[1]);
    g.TotalSeconds = quint8(before[2]);
    g.GameHours = 7;
    g.GameMinutes = 7;
    g.GameSeconds = 7;
    g.Timer2Timer();
    QCOMPARE((QList<int>{g.TotalHours, g.TotalMinutes, g.TotalSeconds}), after);
    QCOMPARE((QList<int>{g.GameHours, g.GameMinutes, g.GameSeconds}), (QList<int>{7, 7, 8}));

    g.GameHours = quint8(before[0]);
    g.GameMinutes = quint8(before[1]);
    g.GameSeconds = quint8(before[2]);
    const QList<int> total{g.TotalHours, g.TotalMinutes, g.TotalSeconds};
    g.Timer2Timer();
    QCOMPARE((QList<int>{g.GameHours, g.GameMinutes, g.GameSeconds}), after);
    QVERIFY((QList<int>{g.TotalHours, g.TotalMinutes, g.TotalSeconds}) != total);
}

void DisplaysTest::statusLine()
{
    EngineFixture f;
    Game& g = f.game;
    QCOMPARE(g.view.StatusBar1, QString());  // empty until the first tick
    g.TotalHours = 1;
    g.TotalMinutes = 5;
    g.TotalSeconds = 8;
    g.GameHours = 0;
    g.GameMinutes = 3;
    g.GameSeconds = 6;
    g.MoveCount = 45;
    g.HolesOnBoard = 12;
    g.HolesMade = 14;
    g.GameNumber = 3;
    g.Timer2Timer();
    QCOMPARE(g.view.StatusBar1,
             QStringLiteral("Teljes játékidő: 01:05:09  \u00b7  Aktuális játék ideje: 00:03:07  \u00b7  "
                            "Lépések: 045  \u00b7  Lyukak: 12/14  \u00b7  Játék száma: 00003"));
}

QTEST_GUILESS_MAIN(DisplaysTest)
#include "tst_displays.moc"
