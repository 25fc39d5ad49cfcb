/*
 * Checks that a game left in the middle is picked up again at the next start, and what the player
 * is told when its file is damaged or cannot be written. A restart is played by calling f.start()
 * on the same fixture, which keeps the data folder, after which f.main() has to be fetched again.
 * shownBy() takes a picture of the whole window for comparing before and after, and boxesDuring()
 * collects and accepts the message boxes that an action raises.
 */
#include "TestFiles.h"
#include "WindowFixture.h"

#include "records/GameInPlayFile.h"
#include "ui/BoardCell.h"
#include "ui/StatusLine.h"

#include <QLabel>
#include <QMessageBox>

namespace {

// Everything the main window shows of the game: each panel widget as it is drawn, the hints,
// every cell's content, and which cells are holes.
struct Shown {
    // In the order of the first name list in shownBy(), so index 8 is turnSlider and 12 is
    // statusLine. A failure message gives this index.
    QList<QImage> panel;
    QStringList words;
    QList<CellView> cells;
    bool operator==(const Shown&) const = default;
};

Shown shownBy(MainWindow& w)
{
    Shown shown;
    for (const char* name : {"recordGauge", "scoreLabel", "lastGainLabel", "colourOrderImage1", "colourOrderImage2",
                             "colourOrderImage3", "colourOrderImage4", "colourOrderImage5", "turnSlider", "lifeGauge",
                             "freeCellsLabel", "freeCellsGauge", "statusLine"})
        shown.panel << child(w, name)->grab().toImage();
    for (const char* name : {"recordGauge", "scoreLabel", "lifeGauge", "hallOfFameButton"})
        shown.words << child(w, name)->toolTip();
    shown.words << child<StatusLine>(w, "statusLine")->text();
    // Cells are stored column by column, so a cell's index is (col - 1) * BoardSize + (row - 1).
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            const auto* cell = static_cast<const BoardCell*>(w.cellButton({col, row}));
            // isVisibleTo() asks whether the cell would show if its parent did, so the answer does
            // not depend on the window being on screen.
            shown.cells << CellView{cell->content().picture, cell->isVisibleTo(cell->parentWidget()),
                                    cell->isChecked()};
        }
    return shown;
}

// The texts of the message boxes that come up while action runs; each is accepted.
QStringList boxesDuring(const std::function<void()>& action)
{
    QStringList said;
    QTimer poll;
    poll.setInterval(5);
    // A message box blocks the action in its own event loop, and the timer fires inside that loop.
    // Accepting the box lets the action continue, so several boxes in a row are collected in
    // order.
    QObject::connect(&poll, &QTimer::timeout, [&said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The prefix lets the tests tell an error from a plain notice by comparing texts.
            said << (box->icon() == QMessageBox::Critical ? QStringLiteral("error: ") : QString()) + box->text();
            box->accept();
        }
    });
    poll.start();
    action();
    return said;
}

// A jump, a step, a skip, a gift, three seconds; then a ball selected.
void playAWhile(WindowFixture& f)
{
    // Leaves traces in as many parts of the window as possible: the jump goes down column 1 from
    // row 2 to row 4, the step from (4,4) to (4,5), and the ticks move the gift and the clock.
    f.layBoard(fullBoardRows());
    f.click(1, 2);
    f.click(1, 4);
    f.click(4, 4);
    f.click(4, 5);
    f.click(child<QAbstractButton>(f.main(), "skipButton"));
    f.main().run([](Game& g) { g.tickGift(); });
    for (int second = 0; second < 3; ++second)
        f.main().run([](Game& g) { g.tickClock(); });
    // The selection is left open on purpose, as it is the one thing that must not survive the
    // restart.
    f.click(10, 5);
}

}  // namespace

class ResumeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void resumesAfterLeaving_data();
    void resumesAfterLeaving();
    void damagedFileIsToldOnceAndSetAside();
    void fullDiskIsToldOnceAndPlayGoesOn();
};

void ResumeWindowTest::resumesAfterLeaving_data()
{
    QTest::addColumn<bool>("exitCommand");
    QTest::newRow("Ctrl+Q") << true;
    QTest::newRow("the close box") << false;
}

// The window shows the game as it was left, down to the clocks, but with no ball selected.
void ResumeWindowTest::resumesAfterLeaving()
{
    QFETCH(bool, exitCommand);
    WindowFixture f;
    MainWindow& left = f.main();
    left.show();
    QVERIFY(QTest::qWaitForWindowActive(&left));
    playAWhile(f);
    QVERIFY(f.state().selection.ballSelected);
    // Taken before leaving, while the ball is still selected.
    Shown before = shownBy(left);
    if (exitCommand)
        QTest::keySequence(&left, QKeySequence(Qt::CTRL | Qt::Key_Q));
    else
        left.close();
    QVERIFY(!left.isVisible());

    // From here on the first window's reference must not be used. The resumed one is fetched anew.
    f.start();
    MainWindow& resumed = f.main();
    resumed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&resumed));
    QCOMPARE(f.state().selection.ballSelected, false);
    // The pressed cell is the one expected difference, so it is cleared in the old picture. The
    // rest must match exactly.
    for (CellView& cell : before.cells)
        cell.pressed = false;
    const Shown after = shownBy(resumed);
    QCOMPARE(after.words, before.words);
    QCOMPARE(after.cells, before.cells);
    // Compared one by one, so that a failure names the widget that differs.
    for (qsizetype i = 0; i < before.panel.size(); ++i)
        QVERIFY2(after.panel[i] == before.panel[i], qPrintable(QStringLiteral("panel widget %1").arg(i)));
    // A game that was resumed properly gives nothing to report.
    QVERIFY(boxesDuring([&] { resumed.showProblems(); }).isEmpty());
}

void ResumeWindowTest::damagedFileIsToldOnceAndSetAside()
{
    WindowFixture f;
    const QString path = f.dataFile(GameInPlayFileName);
    QVERIFY(writeFile(path, QByteArray("BIMBULA\x1a\x01\x00 and then the rest got lost")));
    // This start finds the damaged file, sets it aside under a new name and begins a new game with
    // no moves made. The message waits until showProblems() is called.
    f.start();
    QCOMPARE(f.state().moveCount, quint8(0));
    QCOMPARE(boxesDuring([&] { f.main().showProblems(); }),
             QStringList{QStringLiteral("A megőrzött játék sérült, nem folytatható. A fájl új neve: %1. "
                                        "Új játék kezdődik.")
                             .arg(QDir::toNativeSeparators(path + ".1"))});
    QCOMPARE(readFile(path + ".1"), QByteArray("BIMBULA\x1a\x01\x00 and then the rest got lost"));
    // The message is not repeated at the next move, and the skip gives the new game something to
    // keep.
    QVERIFY(boxesDuring([&] { f.main().run([](Game& g) { g.skipColour(); }); }).isEmpty());
    f.start();
    QVERIFY(boxesDuring([&] { f.main().showProblems(); }).isEmpty());
    // The skip took life from 10 to 7. Finding 7 after another start shows that a good file has
    // replaced the damaged one.
    QCOMPARE(f.state().life, 7);
}

// As on a full disk: the game in play cannot be written; the player hears of it once, plays
// on, and the game is kept again once there is room.
void ResumeWindowTest::fullDiskIsToldOnceAndPlayGoesOn()
{
    WindowFixture f;
    const QString path = f.dataFile(GameInPlayFileName);
    f.layBoard(fullBoardRows());
    // Waits for the file inside the action, so that a message about a failed write comes up while
    // boxesDuring() is still there to accept it.
    const auto moveAndWait = [&f](Cell from, Cell to) {
        return boxesDuring([&] {
            f.click(from.col, from.row);
            f.click(to.col, to.row);
            f.main().run([](Game& g) { g.waitUntilKept(); });
        });
    };
    {
        // One byte less than the whole file needs, so writing it must fail. The limit ends with
        // this block.
        const FileSizeLimit limit(GameInPlayFileSize - 1);
        if (!limit.active())
            QSKIP("the file size limit cannot be set");
        QCOMPARE(moveAndWait({1, 2}, {1, 4}),
                 QStringList{QStringLiteral("error: Nem lehet megőrizni a folyamatban lévő játékot (%1): Túl nagy a "
                                            "fájl. A játék folytatódik, és amint a fájl írható, újra megőrződik.")
                                 .arg(QDir::toNativeSeparators(path))});
        // The second failed write is silent, because the player has already been told.
        QCOMPARE(moveAndWait({4, 4}, {4, 5}), QStringList());
    }
    // Both moves counted, although neither could be kept.
    QCOMPARE(f.state().moveCount, quint8(2));
    QCOMPARE(moveAndWait({7, 4}, {7, 5}), QStringList());
    // The first write after the limit is gone holds the whole game, including the two moves made
    // meanwhile: 2 + 1 = 3.
    QCOMPARE(readGameInPlayFile(path).stored.game.moveCount, quint8(3));
}

QTEST_MAIN(ResumeWindowTest)
#include "tst_window_resume.moc"
