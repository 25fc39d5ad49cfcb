/*
 * Checks what the player's first moments show: the order in which the windows are made, their
 * captions, the board's grid, the main window's first figures, the timers and the splash. Each
 * window test builds its own WindowFixture, so no state passes from one to the next. The tests
 * change the game through the window's buttons or the fixture and then read widgets and timers
 * found by object name. Timers are off until startTimers(), so a test that looks at a running
 * timer has to call it first.
 */
#include "WindowFixture.h"
#include "ui/Version.h"

#include "ui/AboutDialog.h"
#include "ui/Gauge.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpDialog.h"
#include "ui/NameDialog.h"
#include "ui/PrizeDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/SplashWindow.h"
#include "ui/StatisticsDialog.h"
#include "ui/StatusLine.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void windowsAreMadeInOrder();
    void captions_data();
    void captions();
    void boardGrid();
    void mainWindowFace();
    void blinkTimerRunsOnlyWhileLifeIsLow();
    void giftTimerRunsOnlyWhileAGiftCanArrive();
    void splashShowsAtOnce();
};

namespace {

// Counts the paint events one widget receives, by watching them as an event filter before the
// widget does.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for any other.
        count += event->type() == QEvent::Paint;
        // False lets the event go on to the widget; true would swallow the paint and the bar would
        // not be drawn.
        return false;
    }
};

// Compares the class name in the meta object, so the name must match exactly, case included. Gives
// null for an unknown name, which the callers turn into a failure.
QWidget* windowNamed(GameWindows& w, const QString& name)
{
    const QList<QWidget*> all{&w.main(), &w.hallOfFame(), &w.about(), &w.name(),    &w.statistics(),
                              &w.help(), &w.giftChoice(), &w.prize(), &w.settings()};
    for (QWidget* window : all)
        if (window->metaObject()->className() == name)
            return window;
    return nullptr;
}

}  // namespace

// Which windows exist after each step the splash counts: the main window first, the settings
// dialog last, once the splash is full.
void StartupTest::windowsAreMadeInOrder()
{
    WindowFixture f;
    const QStringList order{"MainWindow",       "HallOfFameWindow", "AboutDialog",      "NameDialog",
                            "StatisticsDialog", "HelpDialog",       "GiftChoiceDialog", "PrizeDialog"};
    // One entry for each call of the callback: the class names of the windows that exist at that
    // step, shown or hidden.
    QList<QStringList> seen;
    f.start([&] {
        QStringList made;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const QString kind = QString::fromLatin1(top->metaObject()->className());
            // The settings dialog is not in the expected order but is recorded too, so making it
            // too early shows up as an extra name.
            if (order.contains(kind) || kind == QLatin1String("SettingsDialog"))
                made << kind;
        }
        // Qt lists top-level widgets in no promised order, so both sides are sorted. Sorting keeps
        // duplicates, so a window made twice fails as well.
        made.sort();
        seen << made;
    });
    // A wrong count ends the test here, which keeps seen[step] in range below.
    QCOMPARE(seen.size(), 8);
    for (int step = 0; step < 8; ++step) {
        // Step 2, for example, expects the first three names: the main window, the hall of fame
        // and the about dialog.
        QStringList expected = order.mid(0, step + 1);
        expected.sort();
        QCOMPARE(seen[step], expected);
    }
    QVERIFY(windowNamed(*f.windows, "SettingsDialog"));
}

void StartupTest::captions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main") << "MainWindow" << BIMBULA_TITLE;
    QTest::newRow("hall") << "HallOfFameWindow"
                          << "Akik a legjobban begolyóztak";
    QTest::newRow("about") << "AboutDialog"
                           << "Névjegy";
    QTest::newRow("name") << "NameDialog"
                          << "Gratula";
    QTest::newRow("statistics") << "StatisticsDialog"
                                << "Statisztika";
    QTest::newRow("help") << "HelpDialog"
                          << "Bimbula súgó - Gyors információk mindegykinek";
    QTest::newRow("choice") << "GiftChoiceDialog"
                            << "Ajándékok...";
    QTest::newRow("prize") << "PrizeDialog"
                           << "A nyeremény";
    QTest::newRow("settings") << "SettingsDialog"
                              << "Beállítások";
}

void StartupTest::captions()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    WindowFixture f;
    QWidget* w = windowNamed(*f.windows, window);
    // Leaves the test on null, before the pointer is used.
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    // Making a window must not show it.
    QVERIFY(!w->isVisible());
}

void StartupTest::boardGrid()
{
    WindowFixture f;
    QWidget* board = child(f.main(), "board");
    // Ten cells of 36 by 32 pixels take 360 by 320, and the board has one pixel more each way.
    QCOMPARE(board->size(), QSize(361, 321));
    const GameState& s = f.state();
    s.board.forEachCell([&](Cell cell) {
        QAbstractButton* b = f.main().cellButton(cell);
        QCOMPARE(b->parentWidget(), board);
        // Columns and rows count from 1, so column 3, row 2 lies at x = 72, y = 32.
        QCOMPARE(b->geometry(), QRect((cell.col - 1) * 36, (cell.row - 1) * 32, 36, 32));
        QVERIFY(b->isCheckable());
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->isChecked(), false);
        // A cell has a picture exactly when the game's state says it is not empty.
        QCOMPARE(b->icon().isNull(), s.board[cell] == EmptyCell);
    });
}

void StartupTest::mainWindowFace()
{
    WindowFixture f;
    MainWindow& w = f.main();
    QCOMPARE(w.centralWidget()->size(), QSize(595, 346));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(child<QToolButton>(w, "soundButton")->isChecked());
    QCOMPARE(child<QLabel>(w, "scoreLabel")->text(), QStringLiteral("000000"));
    QCOMPARE(child<QLabel>(w, "lastGainLabel")->text(), QStringLiteral("+ 0"));
    QCOMPARE(child<QLabel>(w, "scoreLabel")->toolTip(), QStringLiteral("Rekordpont: 10000"));
    QCOMPARE(child<Gauge>(w, "lifeGauge")->progress(), 10);
    QCOMPARE(child<Gauge>(w, "freeCellsGauge")->progress(), 100);
    QVERIFY(!child<QLabel>(w, "colourOrderImage1")->pixmap().isNull());
    QCOMPARE(child<StatusLine>(w, "statusLine")->text(), QString());  // written by the first clock tick
    auto* clock = child<QTimer>(w, "clockTimer");
    auto* blink = child<QTimer>(w, "blinkTimer");
    auto* gifts = child<QTimer>(w, "giftTimer");
    QVERIFY(!clock->isActive());  // the timers wait for the event loop
    w.startTimers();
    QVERIFY(clock->isActive() && gifts->isActive());  // a first start: the first gift is due
    QCOMPARE(clock->interval(), 1000);
    QCOMPARE(blink->interval(), 460);
    // An inactive timer reports -1 and would pass this too; the check that it is active comes
    // first.
    QVERIFY(gifts->remainingTime() <= 2500);
}

void StartupTest::blinkTimerRunsOnlyWhileLifeIsLow()
{
    WindowFixture f;
    MainWindow& w = f.main();
    auto* blink = child<QTimer>(w, "blinkTimer");
    auto* skip = child<QToolButton>(w, "skipButton");
    auto* blinkBox = child<QCheckBox>(f.windows->settings(), "blinkWarningBox");
    w.startTimers();
    QVERIFY(!blink->isActive());  // life 10: nothing to blink
    // Each click costs 3 life, so the readings go 10, 7, 4, and the warning begins somewhere below
    // 7.
    skip->click();
    QVERIFY(!blink->isActive());  // 7
    skip->click();
    QVERIFY(blink->isActive());  // 4
    // Life is still 4 here, so only the setting can have stopped the timer.
    blinkBox->setChecked(false);
    QVERIFY(!blink->isActive());
    QCOMPARE(child<Gauge>(w, "lifeGauge")->backColour(), QColor(128, 0, 0));  // the warning colours stay steady
    blinkBox->setChecked(true);
    QVERIFY(blink->isActive());
    child<QToolButton>(w, "newGameButton")->click();  // a new game: life 10 again
    QVERIFY(!blink->isActive());
}

// The timer sleeps while a tick could bring nothing, and wakes on the 2.5-s beat it keeps from
// the start of the timers, as if it had ticked all along.
void StartupTest::giftTimerRunsOnlyWhileAGiftCanArrive()
{
    WindowFixture f;
    MainWindow& w = f.main();
    auto* gifts = child<QTimer>(w, "giftTimer");
    // Started right before the timers, so its zero is the zero of the gift beat to within a few
    // milliseconds.
    QElapsedTimer sinceStart;
    sinceStart.start();
    w.startTimers();
    QVERIFY(gifts->isActive());  // a first start: the countdown is 0
    // One tick made by hand, without the wait: it finds the countdown at 0 and leaves a new one of
    // at least 1.
    w.run([](Game& g) { g.tickGift(); });
    QVERIFY(f.state().giftCountdown >= 1);
    QVERIFY(!gifts->isActive());

    // Moves the clock well off the beat. A timer restarted afresh now would tick near 3200 ms, not
    // 2500.
    QTest::qWait(700);
    f.edit([](GameState& s) { s.giftCountdown = 0; });
    QVERIFY(gifts->isActive());
    const qint64 nextTick = sinceStart.elapsed() + gifts->remainingTime();
    // Signed distance to the nearest multiple of 2500. A tick at 2480 gives 3730 % 2500 - 1250 =
    // -20; one at 3200 gives 700.
    const qint64 offBeat = (nextTick + 1250) % 2500 - 1250;
    QVERIFY2(qAbs(offBeat) <= 50, qPrintable(QStringLiteral("the next tick is %1 ms off the beat").arg(offBeat)));

    f.layBoard(QStringList(BoardSize, QString(BoardSize, u'#')));  // no free cell
    // A countdown of 0 woke the timer above; on a full board it must not.
    f.edit([](GameState& s) { s.giftCountdown = 0; });
    QVERIFY(!gifts->isActive());
}

void StartupTest::splashShowsAtOnce()
{
    SplashWindow splash;
    splash.showNow();
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(splash.size(), QSize(306, 119));
    QVERIFY(!child<QLabel>(splash, "banner")->pixmap().isNull());
    QCOMPARE(child<QLabel>(splash, "versionLabel")->text(), QStringLiteral("3.2-es magyar változat"));
    auto* progress = child<QProgressBar>(splash, "progress");
    QCOMPARE(progress->value(), 0);
    // No event loop runs while the windows are made: each step must reach the screen at once.
    PaintCounter paints(progress);
    for (int i = 0; i < 8; ++i) {
        splash.advance();
        // Exactly one paint for each step: none would mean the paint was only queued, more would
        // mean needless drawing.
        QCOMPARE(paints.count, i + 1);
    }
    // Eight steps fill the bar, the same number as the callbacks counted in
    // windowsAreMadeInOrder().
    QCOMPARE(progress->value(), progress->maximum());
}

// Makes the QApplication the widgets need and runs the private slots; the moc file is included
// because the class is declared in this source.
QTEST_MAIN(StartupTest)
#include "tst_window_startup.moc"
