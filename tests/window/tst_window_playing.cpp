/*
 * Drives a real main window through single moves, buttons and shortcuts, and checks that the game
 * state, the widgets and the recorded sounds agree afterwards. The tests build their own
 * WindowFixture, lay a small board where the move needs one, send clicks or keys, then read
 * f.state(), named child widgets and f.sound.played. A modal dialog blocks the call that opens it,
 * so a ModalAnswer has to exist before that call. What the dialog shows is checked in its lambda
 * or copied to locals for later.
 */
#include "WindowFixture.h"

#include "ui/AboutDialog.h"
#include "ui/Gauge.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/HelpDialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

class PlayingTest : public QObject {
    Q_OBJECT
private slots:
    void selectAndJumpByMouse();
    void skipButton();
    void choiceGiftThroughItsDialog();
    void boardShowsTheMoveBehindItsDialog();
    void redrawingTheColourOrderChangesNoState();
    void shortcutsReachTheirHandlers_data();
    void shortcutsReachTheirHandlers();
    void exitSavesAndCloses();
};

void PlayingTest::selectAndJumpByMouse()
{
    WindowFixture f;
    MainWindow& w = f.main();
    QStringList rows = emptyRows();
    // The characters are columns 1 to 10 of row 1: colour 1 at (1,1) and (2,1), an empty cell at
    // (3,1), colour 2 at (4,1). Cells are addressed column first, so click(3, 1) lands on the gap.
    rows[0] = QStringLiteral("11.2......");
    f.layBoard(rows);

    f.click(1, 1);
    QVERIFY(f.cell(1, 1)->isChecked());
    QVERIFY(f.state().selection.ballSelected);
    f.click(4, 1);  // another colour: dropped, nothing moves
    QVERIFY(!f.cell(1, 1)->isChecked() && !f.cell(4, 1)->isChecked());
    f.click(1, 1);
    f.click(3, 1);  // jump over (2,1)
    QVERIFY(f.cell(2, 1)->isHidden());
    QVERIFY(!f.cell(3, 1)->icon().isNull());
    QVERIFY(!f.cell(1, 1)->isChecked() && !f.cell(3, 1)->isChecked());
    QCOMPARE(child<QLabel>(w, "lastGainLabel")->text(), QStringLiteral("+ 11"));
    QCOMPARE(child<QLabel>(w, "scoreLabel")->text(), QStringLiteral("000011"));
    // The label counts down from 75, not from the empty cells of this sparse board: the jumped
    // cell became one hole, and 75 - 1 = 74.
    QCOMPARE(child<QLabel>(w, "freeCellsLabel")->text(), QStringLiteral("Elérhető mezők: 74 db."));
    QCOMPARE(child<Gauge>(w, "freeCellsGauge")->progress(), 99);
    QCOMPARE(child<Gauge>(w, "lifeGauge")->progress(), 11);
    QCOMPARE(child<QSlider>(w, "turnSlider")->value(), 2);
    // The whole list is compared, so this also shows that selecting a ball and the dropped click
    // on another colour made no sound.
    QCOMPARE(f.sound.played, QStringList{"FX_JUMP"});
}

void PlayingTest::skipButton()
{
    WindowFixture f;
    MainWindow& w = f.main();
    f.click(child<QToolButton>(w, "skipButton"));
    // A skip costs three lives and passes the turn on: life goes from 10 to 7 and the slider from
    // 1 to 2.
    QCOMPARE(f.state().life, 7);
    QCOMPARE(child<QSlider>(w, "turnSlider")->value(), 2);
    QCOMPARE(child<Gauge>(w, "lifeGauge")->progress(), 7);
    QCOMPARE(f.sound.played, QStringList{"FX_SKIP"});
}

void PlayingTest::choiceGiftThroughItsDialog()
{
    WindowFixture f;
    MainWindow& w = f.main();
    GiftChoiceDialog& choice = f.windows->giftChoice();
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1f........");
    f.layBoard(rows);
    // Starting from another choice makes the later click on life5Choice a real change, so the last
    // check cannot pass on a leftover tick.
    child<QRadioButton>(choice, "clearHolesChoice")->setChecked(true);

    // QCOMPARE and QVERIFY return from the lambda alone when they fail. The failure is recorded,
    // but the test body goes on after the blocked click returns.
    const ModalAnswer answer([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&choice));
        for (const char* picture :
             {"clearHolesPicture", "life3Picture", "life5Picture", "tenHolesPicture", "pointsPicture"})
            QVERIFY(!child<QLabel>(choice, picture)->pixmap().isNull());  // read when the dialog first opens
        child<QRadioButton>(choice, "life5Choice")->click();
        child<QPushButton>(choice, "okButton")->click();
    });
    f.click(1, 1);
    // This step onto the gift opens the dialog, and click() does not return until the lambda has
    // pressed OK.
    f.click(2, 1);
    // The expected life is 10 - 1 + 5 = 14: the step costs one and the chosen gift gives five.
    QCOMPARE(f.state().life, 14);
    QCOMPARE(child<Gauge>(w, "lifeGauge")->progress(), 14);
    QCOMPARE(f.state().giftsTaken, quint8(1));
    QVERIFY(child<QRadioButton>(choice, "life5Choice")->isChecked());  // kept for the next time
    QCOMPARE(f.sound.played, QStringList{"FX_WIN"});
}

// While the crate's prize is shown, the board already shows the step that found it.
void PlayingTest::boardShowsTheMoveBehindItsDialog()
{
    WindowFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1g........");
    f.layBoard(rows);
    // These are filled in while the dialog is open. Checking the cells after the click returned
    // would not prove that the board had been redrawn before the dialog came up.
    bool sourceEmpty = false, selectionGone = false;
    const ModalAnswer answer([&](QWidget* dialog) {
        sourceEmpty = f.cell(1, 1)->icon().isNull();
        selectionGone = !f.cell(1, 1)->isChecked() && !f.cell(2, 1)->isChecked();
        dialog->close();
    });
    f.click(1, 1);
    f.click(2, 1);
    QVERIFY(sourceEmpty);
    QVERIFY(selectionGone);
    // The ball has taken the crate's place, so the target cell has a picture once the dialog is
    // gone.
    QVERIFY(!f.cell(2, 1)->icon().isNull());
}

void PlayingTest::redrawingTheColourOrderChangesNoState()
{
    WindowFixture f;
    MainWindow& w = f.main();
    auto* first = child<QLabel>(w, "colourOrderImage1");
    // Copies taken before the redraw, to be compared with the live state after it.
    const Board board = f.state().board;
    const auto order = f.state().colourOrder;
    first->clear();  // as a display that garbled it would leave it
    child<QAction>(w, "redrawColourOrderAction")->trigger();
    QVERIFY(!first->pixmap().isNull());
    QVERIFY(f.state().board == board);
    QVERIFY(f.state().colourOrder == order);
}

void PlayingTest::shortcutsReachTheirHandlers_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("modal");  // the window that opens, or nothing
    QTest::newRow("F1 help") << QKeySequence(Qt::Key_F1) << "HelpDialog";
    QTest::newRow("F10 about") << QKeySequence(Qt::Key_F10) << "AboutDialog";
    // The empty name tells the test to expect no dialog. A literal streamed into a row is stored
    // as a QString, which matches the column type.
    QTest::newRow("F2 new game") << QKeySequence(Qt::Key_F2) << "";
}

void PlayingTest::shortcutsReachTheirHandlers()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, modal);
    WindowFixture f;
    MainWindow& w = f.main();
    w.show();
    // Key shortcuts are delivered to the active window, so the keys must wait until the window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A score that earned a place would make F2 open the name dialog, which this row has no answer
    // for.
    f.edit([](GameState& s) { s.score = 0; });
    const Board board = f.state().board;
    QWidget* opened = nullptr;
    // Created for the rows that expect a dialog and kept alive until after the key is sent, since
    // the key press blocks while the dialog is open.
    std::unique_ptr<ModalAnswer> answer;
    if (!modal.isEmpty())
        answer = std::make_unique<ModalAnswer>([&](QWidget* dialog) {
            opened = dialog;
            child<QPushButton>(*dialog, "okButton")->click();
        });
    QTest::keySequence(&w, key);
    if (!modal.isEmpty()) {
        QVERIFY(opened);
        // The pointer is used after OK was pressed, so this relies on the dialog being hidden
        // rather than deleted when it closes.
        QCOMPARE(QString::fromLatin1(opened->metaObject()->className()), modal);
        QVERIFY(f.state().board == board);  // the game is as it was
        QVERIFY(!opened->isVisible());
    } else {
        QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});
    }
    if (modal == QLatin1String("AboutDialog"))
        for (const char* picture : {"backdrop", "icon", "banner", "jewel1"})
            QVERIFY(!child<QLabel>(*opened, picture)->pixmap().isNull());
    w.hide();
}

void PlayingTest::exitSavesAndCloses()
{
    WindowFixture f;
    MainWindow& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!w.isVisible());
    // Nothing here calls a save directly, so the file must have been written by the exit command
    // itself.
    QFile file(f.dataFile("settings.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 32);
    QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});
}

QTEST_MAIN(PlayingTest)
#include "tst_window_playing.moc"
