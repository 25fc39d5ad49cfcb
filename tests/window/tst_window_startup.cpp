#include "WindowFixture.h"

#include "ui/uAbout.h"
#include "ui/uGenerate.h"
#include "ui/uHelp.h"
#include "ui/uName.h"
#include "ui/uSelect.h"
#include "ui/uSplash.h"
#include "ui/uStat.h"

#include <QToolButton>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void windowsAreCreatedInOrder();
    void captions_data();
    void captions();
    void boardGrid();
    void mainWindowFace();
    void blinkTimerRunsOnlyWhileLifeIsLow();
    void splashShowsAtOnce();
};

// After each creation step, which of the globals exist.
void StartupTest::windowsAreCreatedInOrder()
{
    WindowFixture f;
    QList<QList<bool>> seen;
    f.start([&] {
        seen << QList<bool>{Form1 != nullptr, Form2 != nullptr, Form3 != nullptr, Form4 != nullptr, Form6 != nullptr,
                            Form7 != nullptr, Form8 != nullptr, Form9 != nullptr, Form10 != nullptr};
    });
    QCOMPARE(seen.size(), 8);  // the splash is full before the settings dialog is made
    for (int step = 0; step < 8; ++step)
        for (int window = 0; window < 9; ++window)
            QCOMPARE(seen[step][window], window <= step);
    QVERIFY(Form10);
}

void StartupTest::captions_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main") << 1 << "Bimbula 3.0";
    QTest::newRow("hall") << 2 << "Akik a legjobban begolyóztak";
    QTest::newRow("about") << 3 << "Névjegy";
    QTest::newRow("name") << 4 << "Gratula";
    QTest::newRow("statistics") << 6 << "Statisztika";
    QTest::newRow("help") << 7 << "Bimbula súgó - Gyors információk mindegykinek";
    QTest::newRow("choice") << 8 << "Ajándékok...";
    QTest::newRow("prize") << 9 << "A nyeremény";
    QTest::newRow("settings") << 10 << "Beállítások";
}

void StartupTest::captions()
{
    QFETCH(int, window);
    QFETCH(QString, caption);
    WindowFixture f;
    QWidget* windows[] = {nullptr, Form1, Form2, Form3, Form4, nullptr, Form6, Form7, Form8, Form9, Form10};
    QCOMPARE(windows[window]->windowTitle(), caption);
    QVERIFY(!windows[window]->isVisible());
}

void StartupTest::boardGrid()
{
    WindowFixture f;
    TForm1& w = f.main();
    QCOMPARE(w.ui.Panel1->size(), QSize(361, 321));
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row) {
            QToolButton* b = w.Buttons[col][row];
            QCOMPARE(b->parentWidget(), w.ui.Panel1);
            QCOMPARE(b->geometry(), QRect((col - 1) * 36, (row - 1) * 32, 36, 32));
            QVERIFY(b->isCheckable());
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->isChecked(), false);
            QCOMPARE(b->icon().isNull(), w.Board[col][row] == CellFree);
        }
}

void StartupTest::mainWindowFace()
{
    WindowFixture f;
    TForm1& w = f.main();
    QCOMPARE(w.centralWidget()->size(), QSize(595, 346));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.ui.btnSound->isChecked());
    QCOMPARE(w.ui.lblScore->text(), QStringLiteral("000000"));
    QCOMPARE(w.ui.pluslabel->text(), QStringLiteral("+ 0"));
    QCOMPARE(w.ui.lblScore->toolTip(), QStringLiteral("Rekordpont: 10000"));
    QCOMPARE(w.ui.LifeMeter->progress(), 10);
    QCOMPARE(w.ui.Gauge1->progress(), 100);
    QVERIFY(!w.ui.color1->pixmap().isNull());
    QCOMPARE(w.ui.StatusBar1->text(), QString());  // written by the first clock tick
    QVERIFY(!w.Timer2.isActive());                   // the timers wait for the event loop
    w.startTimers();
    QVERIFY(w.Timer2.isActive() && w.Timer4.isActive());
    QCOMPARE(w.Timer2.interval(), 1000);
    QCOMPARE(w.Timer3.interval(), 460);
    QCOMPARE(w.Timer4.interval(), 2500);
}

void StartupTest::blinkTimerRunsOnlyWhileLifeIsLow()
{
    WindowFixture f;
    TForm1& w = f.main();
    w.startTimers();
    QVERIFY(!w.Timer3.isActive());  // life 10: nothing to blink
    w.ui.BitBtn3->click();
    QVERIFY(!w.Timer3.isActive());  // 7
    w.ui.BitBtn3->click();
    QVERIFY(w.Timer3.isActive());  // 4
    Form10->ui.CheckBox4->setChecked(false);
    QVERIFY(!w.Timer3.isActive());
    QCOMPARE(w.ui.LifeMeter->backColor(), QColor(128, 0, 0));  // the warning colours stay steady
    Form10->ui.CheckBox4->setChecked(true);
    QVERIFY(w.Timer3.isActive());
    w.ui.BitBtn1->click();  // a new game: life 10 again
    QVERIFY(!w.Timer3.isActive());
}

void StartupTest::splashShowsAtOnce()
{
    TForm5 splash;
    splash.showNow();
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(splash.size(), QSize(306, 119));
    QVERIFY(!splash.ui.Image1->pixmap().isNull());
    QCOMPARE(splash.ui.Label2->text(), QStringLiteral("3.2-es magyar változat"));
    QCOMPARE(splash.ui.Pb->value(), 0);
    for (int i = 0; i < 8; ++i)
        splash.advance();
    QCOMPARE(splash.ui.Pb->value(), splash.ui.Pb->maximum());
    Form5 = nullptr;
}

QTEST_MAIN(StartupTest)
#include "tst_window_startup.moc"
