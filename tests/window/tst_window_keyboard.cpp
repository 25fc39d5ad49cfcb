// Playing without a mouse: the board's cursor and keys, the skip key, the side buttons and
// the dialogs by keyboard, and what the windows tell assistive technology.
#include "WindowFixture.h"

#include "records/HallOfFameFile.h"
#include "ui/AboutDialog.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpDialog.h"
#include "ui/NameDialog.h"
#include "ui/PrizeDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/StatisticsDialog.h"
#include "ui/StatusLine.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Looked up by name at each call, so it still finds the right board after f.start() has replaced
// the windows.
QWidget* board(WindowFixture& f)
{
    return child(f.main(), "board");
}

// Brings the cursor to the cell with arrow keys from wherever it stands.
void walkTo(WindowFixture& f, Cell cell)
{
    // Columns first, then rows; the cursor is read again after each key. The target must be a cell
    // of the board, columns and rows 1 to 10: the cursor stops at the edge, so a target beyond it
    // would keep the loop going for ever. From 1,1 to 3,2 it sends Right, Right, Down.
    while (f.main().cursorCell().col != cell.col)
        QTest::keyClick(board(f), f.main().cursorCell().col < cell.col ? Qt::Key_Right : Qt::Key_Left);
    while (f.main().cursorCell().row != cell.row)
        QTest::keyClick(board(f), f.main().cursorCell().row < cell.row ? Qt::Key_Down : Qt::Key_Up);
}

// Many tests start here: it makes the window active and the board the focus widget, which
// shortcuts and keys sent to the focus widget rely on. A failed check returns from this helper
// alone; the test is marked as failed and its caller runs on.
void showWithBoardFocused(WindowFixture& f)
{
    f.main().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.main()));
    QCOMPARE(QApplication::focusWidget(), board(f));
}

// A window manager gives the focus back to the game when a dialog closes; offscreen, the test does.
void backToTheGame(WindowFixture& f)
{
    f.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.main()));
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// What the game is after some actions, apart from what the clocks and the seed give.
struct Outcome {
    Board board;
    qint32 life, score;
    quint8 turn, moveCount;
    bool selected;
    Cell selectedCell;
    // Compares all the members, so a field added to Outcome takes part in the key and mouse
    // comparison at once; outcome() has to fill it and toString() should print it.
    bool operator==(const Outcome&) const = default;
};

// The cell counts only while a ball is selected. Without a selection it is Cell{}, so a position
// left over in the state cannot make two equal games differ.
Outcome outcome(const GameState& s)
{
    return {s.board,
            s.life,
            s.score,
            s.turn,
            s.moveCount,
            s.selection.ballSelected,
            s.selection.ballSelected ? s.selection.cell : Cell{}};
}

// QCOMPARE finds this overload by the argument's type and prints both sides with it when they
// differ. The text comes from qstrdup because Qt Test frees it with delete[].
char* toString(const Outcome& o)
{
    QString board;
    // Base 36 gives one character to each content below 36, so a place in the string is a place on
    // the board, in the order of forEachCell.
    o.board.forEachCell([&](Cell c) { board += QString::number(o.board[c], 36); });
    return qstrdup(qPrintable(QStringLiteral("life %1 score %2 turn %3 moves %4 selected %5 at %6,%7 board %8")
                                  .arg(o.life)
                                  .arg(o.score)
                                  .arg(o.turn)
                                  .arg(o.moveCount)
                                  .arg(o.selected)
                                  .arg(o.selectedCell.col)
                                  .arg(o.selectedCell.row)
                                  .arg(board)));
}

}  // namespace

// Lets QFETCH and the data columns carry a list of ints. The macro has to stand outside the
// namespaces and before the first use of the type.
Q_DECLARE_METATYPE(QList<int>)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared. One with a namesake ending in _data
    // runs once for each row of it, so the two names must change together. Each run makes its own
    // WindowFixture, with a new data folder, and nothing passes from one to the next.
    void cursorMoves_data();
    void cursorMoves();
    void keysDoWhatClicksDo_data();
    void keysDoWhatClicksDo();
    void cursorStaysAcrossMovesAndGames();
    void tabGoesRoundTheBoardAndTheButtons();
    void menuKeysWorkFromEveryControl_data();
    void menuKeysWorkFromEveryControl();
    void menuKeysWorkFromTheHallOfFameButNotUnderADialog();
    void gameKeysDoNothingOverADialogsPopup_data();
    void gameKeysDoNothingOverADialogsPopup();
    void aWholeGameByKeysAlone();
    void dialogsAnswerTheKeyboard();
    void hallOfFameIsLeftByTab();
    void helpTextMovesToItsEnds();
    void cellsSayWhatTheyHold_data();
    void cellsSayWhatTheyHold();
    void displaysSayTheirValues();
    void everyControlHasANameAndARole();
    void labelsNameWhatTheyStandBy();
};

void KeyboardTest::cursorMoves_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    // With no keys at all the row checks where the cursor stands in a new window.
    QTest::newRow("starts in the corner") << QList<int>{} << false << 1 << 1;
    QTest::newRow("left and up stop at the edge") << QList<int>{Qt::Key_Left, Qt::Key_Up} << false << 1 << 1;
    // Two steps right take column 1 to 3, one step down takes row 1 to 2.
    QTest::newRow("right and down") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << false << 3 << 2;
    // End goes to column 10 in the same row, and Right must not wrap to the next row.
    QTest::newRow("end, then right stops") << QList<int>{Qt::Key_End, Qt::Key_Right} << false << 10 << 1;
    QTest::newRow("page down, then down stops") << QList<int>{Qt::Key_PageDown, Qt::Key_Down} << false << 1 << 10;
    // The cursor goes 10,1, then 10,10, then 1,10, then 1,1: Home and End change the column alone,
    // Page Up and Page Down the row alone.
    QTest::newRow("home and page up come back")
        << QList<int>{Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp} << false << 1 << 1;
    // Keypad arrows arrive with Qt::KeypadModifier set, so a handler that asks for no modifier at
    // all would miss them.
    QTest::newRow("keypad arrows") << QList<int>{Qt::Key_Right, Qt::Key_Down} << true << 2 << 2;
}

void KeyboardTest::cursorMoves()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, keypad);
    QFETCH(int, col);
    QFETCH(int, row);
    WindowFixture f;
    showWithBoardFocused(f);
    for (int key : keys)
        QTest::keyClick(board(f), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(f.main().cursorCell(), (Cell{col, row}));
    // isVisible() is true only when the parents are shown too, so this check needs the window up.
    QVERIFY(child(*board(f), "boardCursor")->isVisible());
}

void KeyboardTest::keysDoWhatClicksDo_data()
{
    // Each action is a cell to act on (col * 10 + row), or 0 for the skip.
    QTest::addColumn<QList<int>>("actions");
    // The key that acts on a cell; the skip is F3 whatever stands here.
    QTest::addColumn<int>("key");
    QTest::newRow("select by Space") << QList<int>{11} << int(Qt::Key_Space);
    // The first row is "11.2......": the ball at 1,1 jumps over its own colour at 2,1 to the free
    // cell 3,1.
    QTest::newRow("select and jump by Space") << QList<int>{11, 31} << int(Qt::Key_Space);
    // From 1,1 to 2,2, a diagonal step to a neighbour.
    QTest::newRow("select and step by Enter") << QList<int>{11, 22} << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << QList<int>{11, 12} << int(Qt::Key_Enter);
    QTest::newRow("refused: too far") << QList<int>{11, 91} << int(Qt::Key_Space);
    // The cell at 4,1 holds a ball of colour 2 while colour 1 has the turn.
    QTest::newRow("refused: another colour") << QList<int>{11, 41} << int(Qt::Key_Return);
    // Column 1, row 5 is the '#' of rows[4]; the ball at 1,1 is selected at that point and must
    // stay so.
    QTest::newRow("on a hole nothing happens") << QList<int>{11, 15} << int(Qt::Key_Space);
    // Selects at 1,1, skips with that ball still selected, then acts on the colour 2 ball at 4,1.
    // The games are compared after each of the three.
    QTest::newRow("the skip key") << QList<int>{11, 0, 41} << int(Qt::Key_Space);
}

// Each action by keys leaves the game as the same action by mouse does.
void KeyboardTest::keysDoWhatClicksDo()
{
    QFETCH(QList<int>, actions);
    QFETCH(int, key);
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11.2......");
    rows[4] = QStringLiteral("#.........");
    // Two whole games, each on its own data folder, get the same board. One is played by keys and
    // the other by mouse, and only the first is shown.
    WindowFixture byKeys, byMouse;
    showWithBoardFocused(byKeys);
    byKeys.layBoard(rows);
    byMouse.layBoard(rows);
    for (int action : actions) {
        if (action == 0) {
            QTest::keyClick(&byKeys.main(), Qt::Key_F3);
            byMouse.click(child<QToolButton>(byMouse.main(), "skipButton"));
        } else {
            // 31 gives column 3, row 1. Row 10 cannot be written this way: 1 * 10 + 10 is 20,
            // which reads as column 2, row 0.
            const Cell cell{action / 10, action % 10};
            walkTo(byKeys, cell);
            QTest::keyClick(board(byKeys), Qt::Key(key));
            // A hidden cell has no mouse action to match, so there the keys must change nothing.
            // The check is isHidden() and not isVisible(), since the window played by mouse is
            // never shown and none of its cells counts as visible.
            if (!byMouse.cell(cell.col, cell.row)->isHidden())
                byMouse.click(cell.col, cell.row);
        }
        // Compared after each action, so that a failure points at the first one that differs and a
        // later action cannot even it out.
        QCOMPARE(outcome(byKeys.state()), outcome(byMouse.state()));
        // The whole list since the start is compared, so a sound too many or in another order
        // fails as well.
        QCOMPARE(byKeys.sound.played, byMouse.sound.played);
    }
}

void KeyboardTest::cursorStaysAcrossMovesAndGames()
{
    WindowFixture f;
    showWithBoardFocused(f);
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11........");
    f.layBoard(rows);
    QTest::keyClick(board(f), Qt::Key_Space);
    walkTo(f, {3, 1});
    QTest::keyClick(board(f), Qt::Key_Space);
    // Proves that the jump from 1,1 over 2,1 took place; had it been refused, the cursor would
    // stand at 3,1 all the same.
    QCOMPARE(f.state().holesOnBoard, quint8(1));
    QCOMPARE(f.main().cursorCell(), (Cell{3, 1}));
    QTest::keyClick(&f.main(), Qt::Key_F2);
    QCOMPARE(f.main().cursorCell(), (Cell{3, 1}));
    f.click(7, 8);  // a click takes the cursor along
    QCOMPARE(f.main().cursorCell(), (Cell{7, 8}));
}

void KeyboardTest::tabGoesRoundTheBoardAndTheButtons()
{
    WindowFixture f;
    showWithBoardFocused(f);
    QStringList visited;
    // Five steps are the full round: four buttons and the board again. Each Tab goes to the widget
    // that has the focus by then, as a real key would.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"hallOfFameButton", "soundButton", "newGameButton", "exitButton", "board"}));
    // From the board the first Tab reaches the hall of fame button and the second the sound
    // button. Sound effects are on by default, so Space turns them off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // the sound button, by keyboard
    QVERIFY(!f.state().settings.soundEffects);
}

void KeyboardTest::menuKeysWorkFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("board") << "board";
    QTest::newRow("a side button") << "newGameButton";
}

void KeyboardTest::menuKeysWorkFromEveryControl()
{
    QFETCH(QString, focus);
    WindowFixture f;
    showWithBoardFocused(f);
    f.main().findChild<QWidget*>(focus)->setFocus();
    // A new game has life 10 and a skip costs 3, hence the 7; F2 then begins another game, back at
    // 10.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(f.state().life, 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(f.state().life, 10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(f.windows->hallOfFame().isVisible());  // an accelerator clicks after a short press
    // The exact list shows that each key was handled once: the skip for F3, a click for F2 and a
    // click for Alt+L. A key taken both by the focused control and by the window would add an
    // entry.
    QCOMPARE(f.sound.played, (QStringList{"FX_SKIP", "FX_CLICK", "FX_CLICK"}));
}

// The hall of fame is a window of its own beside the game; the game's keys work from it
// too, while a modal dialog holds them all.
void KeyboardTest::menuKeysWorkFromTheHallOfFameButNotUnderADialog()
{
    WindowFixture f;
    showWithBoardFocused(f);
    HallOfFameWindow& hall = f.windows->hallOfFame();
    hall.showList();
    QApplication::setActiveWindow(&hall);
    QVERIFY(QTest::qWaitForWindowActive(&hall));
    QTest::keyClick(&hall, Qt::Key_F3);
    QCOMPARE(f.state().life, 7);
    QTest::keyClick(&hall, Qt::Key_F2);
    QCOMPARE(f.state().life, 10);

    // Starts as true, so the test also fails when the answer never gets to run.
    bool skipped = true;
    // The answer must exist before the key that opens the dialog: the key returns only after the
    // dialog has closed, and the answer's timer runs in the dialog's own event loop.
    const ModalAnswer answer([&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_F3);
        skipped = f.state().life != 10;
        // Ends the dialog's event loop, which lets the F1 below return.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClick(&hall, Qt::Key_F1);
    QVERIFY(!skipped);
}

void KeyboardTest::gameKeysDoNothingOverADialogsPopup_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QKeySequence>("key");
    // Four dialogs by five keys make twenty rows, named like "help, F2".
    for (const char* dialog : {"help", "about", "settings", "name"})
        for (const QKeySequence& key : {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F3),
                                        QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_Q)})
            QTest::addRow("%s, %s", dialog, qPrintable(key.toString())) << QString::fromLatin1(dialog) << key;
}

// A popup over a modal dialog (a text box's context menu) takes every key, and Qt lets the
// game's keys through it: the dialog opened again inside itself ("QDialog::exec: Recursive call
// detected"), a new game began in the middle of the name dialog, or the game ended. Over a dialog
// the game's keys do nothing.
void KeyboardTest::gameKeysDoNothingOverADialogsPopup()
{
    QFETCH(QString, dialog);
    QFETCH(QKeySequence, key);
    // Set before the dialog opens; from here on a matching warning fails the row, even when the
    // state looks right afterwards.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
    WindowFixture f;
    showWithBoardFocused(f);
    // Makes F2 lead to the name dialog: 50000 points are well above the 10000 at the top of the
    // default list, and a move has been made.
    f.edit([](GameState& s) {
        s.score = 50000;
        s.moveCount = 1;
    });
    // Taken after the edit, so that what the key may have changed is the one difference left to
    // find.
    const Outcome before = outcome(f.state());
    const quint16 gameNumber = f.state().gameNumber;

    QStringList others;  // any other modal window that came up, closed at once
    // Without it a second modal dialog would hold keySequence() in its event loop and the row
    // would hang. It is closed and its name kept, so the row fails with the name instead.
    QTimer closeOthers;
    QWidget* up = nullptr;
    const ModalAnswer answer([&](QWidget* modal) {
        up = modal;
        // A child of the dialog, as a text box's context menu is. It is shown by popup(), which
        // returns at once, where exec() would wait for a choice and the key would never be sent.
        QMenu popup(modal);
        popup.addAction(QStringLiteral("Másolás"));
        popup.popup(modal->mapToGlobal(QPoint(20, 20)));
        // The key may go out only once the popup is the active one, or the row would not test a
        // key pressed over a popup.
        QTRY_COMPARE(QApplication::activePopupWidget(), &popup);
        connect(&closeOthers, &QTimer::timeout, [&] {
            QWidget* now = QApplication::activeModalWidget();
            if (now && now != modal) {
                others << now->objectName();
                now->close();
            }
        });
        closeOthers.start(5);
        QTest::keySequence(&popup, key);
        // Stopped before the answer returns, because the timer's function refers to modal, a
        // parameter of this call.
        closeOthers.stop();
        // The same dialog is still in front: the key neither closed it nor left another over it.
        QCOMPARE(QApplication::activeModalWidget(), modal);
        popup.close();
        static_cast<QDialog*>(modal)->accept();
    });
    // The name dialog has no action of its own and is reached by ending the game; the others open
    // by an action named after them, such as "helpAction".
    if (dialog == "name")
        QTest::keyClick(&f.main(), Qt::Key_F2);
    else
        child<QAction>(f.main(), qPrintable(dialog + "Action"))->trigger();

    QVERIFY(up);
    QCOMPARE(others, QStringList());
    QVERIFY(f.main().isVisible());
    if (dialog == "name") {
        QCOMPARE(up, static_cast<QWidget*>(&f.windows->name()));
        // F2 raises the number by exactly one. Had the key under test begun a game as well, it
        // would be two higher.
        QCOMPARE(f.state().gameNumber, quint16(gameNumber + 1));  // the one new game F2 asked for
    } else {
        QCOMPARE(outcome(f.state()), before);
        QCOMPARE(f.state().gameNumber, gameNumber);
    }
}

// From the first key to the hall of fame, and no mouse on the way.
void KeyboardTest::aWholeGameByKeysAlone()
{
    WindowFixture f;
    HallOfFame low = defaultHallOfFame(QDate::currentDate());
    // Place 1 gets 10 points, place 2 gets 9 and so on, so a game of 11 points goes to the top.
    for (int place = 1; place <= HallOfFameSize; ++place)
        low[place - 1].points = 11 - place;
    // Saved first and read by the start() that follows: the fixture's first windows were made
    // before this list was in the folder. The board is laid afterwards, since start() makes a new
    // game too.
    QVERIFY(saveHallOfFame(f.dataFile("HISCORE.DAT"), low).ok());
    f.start();
    showWithBoardFocused(f);
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("11........");
    f.layBoard(rows);

    QTest::keyClick(board(f), Qt::Key_Space);  // the ball at 1,1
    QTest::keyClick(board(f), Qt::Key_Right);
    QTest::keyClick(board(f), Qt::Key_Right);
    QTest::keyClick(board(f), Qt::Key_Return);  // jumps to 3,1: life 11, one hole, 11 points
    QCOMPARE(f.state().score, 11);

    QString place;
    const ModalAnswer answer([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&f.windows->name()));
        place = child<QLabel>(*dialog, "placeLabel")->text();
        // The keys go to whatever has the focus, so the name box must have it by itself, without a
        // click.
        QWidget* edit = QApplication::focusWidget();
        QCOMPARE(edit, static_cast<QWidget*>(child<QLineEdit>(*dialog, "nameEdit")));
        // Sent letter by letter as text with an unknown key, because the accented letters have no
        // key that the test could name.
        for (const QChar c : QStringLiteral("Billentyű Béla"))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // Life goes 11, 8, 5, 2 and the fourth skip ends the game. That key returns only after the
    // name dialog has closed and the next game has begun with life 10, so life alone would not
    // stop the loop; the score, no longer 11, does.
    while (f.state().life > 0 && f.state().score == 11)
        QTest::keyClick(board(f), Qt::Key_F3);  // skips until the life runs out
    QCOMPARE(place, QStringLiteral("Ön a legjobbak listájának 1. helyére került!"));
    // Read back from the file and not from the window, so the name has to have been saved.
    HallOfFame onDisk{};
    QVERIFY(loadHallOfFame(f.dataFile("HISCORE.DAT"), onDisk, QDate::currentDate()).ok());
    QCOMPARE(onDisk[0].name, QStringLiteral("Billentyű Béla"));
    QCOMPARE(onDisk[0].points, 11.0);
    QCOMPARE(f.state().life, 10);  // the next game is on
}

// Each dialog opens from the keyboard and takes its answer from it.
void KeyboardTest::dialogsAnswerTheKeyboard()
{
    WindowFixture f;
    showWithBoardFocused(f);
    // The keys are copied into the returned function, which runs later, when the list given here
    // is gone. Each key goes to the widget focused at that moment, as an earlier one may have
    // moved the focus.
    const auto answerBy = [](QList<int> keys) {
        return [keys](QWidget*) {
            for (int key : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        };
    };
    {
        // Each answer has a block of its own. Its end checks that this dialog came up, and no two
        // answers wait for a window at once.
        const ModalAnswer answer(answerBy({Qt::Key_Return}));
        QTest::keyClick(&f.main(), Qt::Key_F1);
    }
    backToTheGame(f);
    {
        const ModalAnswer answer(answerBy({Qt::Key_Escape}));
        QTest::keyClick(&f.main(), Qt::Key_F10);
    }
    backToTheGame(f);
    {
        // Settings: the first box (background) off by Space, then Enter saves.
        const ModalAnswer answer([](QWidget* dialog) {
            child<QCheckBox>(*dialog, "backgroundBox")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // Enter is pressed with the check box focused, so it has to reach the dialog's default
            // button from there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(&f.main(), Qt::Key_B, Qt::AltModifier);
    }
    QVERIFY(!f.state().settings.background);
    // The file shows that Enter saved the settings and did not merely change them in the running
    // game.
    QVERIFY(QFileInfo::exists(f.dataFile("settings.dat")));
    backToTheGame(f);

    // The choice gift: Down to the next item, Enter.
    QStringList rows = emptyRows();
    // A ball of colour 1 at 1,1 with the choice gift beside it at 2,1.
    rows[0] = QStringLiteral("1f........");
    f.layBoard(rows);
    // The dialog is one of the fixture's lasting windows, so its choice is set beforehand: Down
    // then starts from a known item.
    child<QRadioButton>(f.windows->giftChoice(), "clearHolesChoice")->setChecked(true);
    {
        const ModalAnswer answer([](QWidget* dialog) {
            child<QRadioButton>(*dialog, "clearHolesChoice")->setFocus();
            // In a group of radio buttons an arrow key moves the focus and checks the button it
            // reaches, so Enter takes the item below.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(board(f), Qt::Key_Space);
        walkTo(f, {2, 1});
        QTest::keyClick(board(f), Qt::Key_Space);
    }
    // The step costs 1 of the 10, and the chosen item adds 3: 12. Had Down not moved the choice,
    // the 3 would be missing.
    QCOMPARE(f.state().life, 9 + 3);
    backToTheGame(f);

    // The statistics of a game that ran out of life.
    f.edit([](GameState& s) { s.life = 1; });
    {
        const ModalAnswer answer(answerBy({Qt::Key_Return}));
        QTest::keyClick(board(f), Qt::Key_F3);
    }
    // The skip used up the last life, and closing the statistics began the next game.
    QCOMPARE(f.state().life, 10);
    backToTheGame(f);

    // The hall of fame: Alt+L shows it, Enter on it hides it.
    QTest::keyClick(board(f), Qt::Key_L, Qt::AltModifier);
    HallOfFameWindow& hall = f.windows->hallOfFame();
    // Waited for, since the accelerator clicks its button after a short press.
    QTRY_VERIFY(hall.isVisible());
    hall.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hall));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!hall.isVisible());
}

// The table takes the keyboard on its first entry; Tab and Shift+Tab leave it, to "Mindig
// felül" and OK, whose keys are their own.
void KeyboardTest::hallOfFameIsLeftByTab()
{
    WindowFixture f;
    showWithBoardFocused(f);
    HallOfFameWindow& hall = f.windows->hallOfFame();
    hall.showList();
    QApplication::setActiveWindow(&hall);
    QVERIFY(QTest::qWaitForWindowActive(&hall));
    auto* table = child<QTableWidget>(hall, "table");
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 0);

    // Three steps each way bring the focus back to the table, so the way back starts from the same
    // place.
    QStringList forward, back;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    for (int i = 0; i < 3; ++i) {
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, (QStringList{"onTopBox", "okButton", "table"}));
    QCOMPARE(back, (QStringList{"okButton", "onTopBox", "table"}));
    QCOMPARE(table->currentRow(), 0);  // Tab moved the keyboard out, not along the cells

    // The table has the focus here, so the box's accelerator must work from inside it.
    QTest::keyClick(&hall, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(f.state().settings.hallOfFameOnTop);
}

void KeyboardTest::helpTextMovesToItsEnds()
{
    WindowFixture f;
    showWithBoardFocused(f);
    QPlainTextEdit* text = nullptr;
    const ModalAnswer answer([&](QWidget* dialog) {
        text = child<QPlainTextEdit>(*dialog, "text");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(text->textCursor().atEnd());
        // Moving the text cursor to the end must scroll the view along, or a reader by keyboard
        // would not see it.
        QCOMPARE(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(text->textCursor().atStart());
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 1);  // line by line, as a screen reader reads it
        // Enter in the text has to close the dialog; otherwise the answer would leave it open and
        // fail.
        QTest::keyClick(text, Qt::Key_Return);
    });
    QTest::keyClick(&f.main(), Qt::Key_F1);
    // The text has to be longer than its box. With a maximum of 0 both scroll bar checks above
    // would hold without any scrolling.
    QVERIFY(text && text->verticalScrollBar()->maximum() > 0);
}

void KeyboardTest::cellsSayWhatTheyHold_data()
{
    QTest::addColumn<char>("content");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("name");
    QTest::newRow("a ball") << '3' << false << "kék golyó, 2. oszlop, 1. sor";
    // The selected ball is of colour 1, which has the first turn on a laid board, so that a click
    // selects it.
    QTest::newRow("a selected ball") << '1' << true << "sárga golyó, kijelölve, 2. oszlop, 1. sor";
    QTest::newRow("a free cell") << '.' << false << "üres mező, 2. oszlop, 1. sor";
    QTest::newRow("a hole") << '#' << false << "lyuk, 2. oszlop, 1. sor";
    QTest::newRow("clear holes") << 'a' << false << "atomhordó, 2. oszlop, 1. sor";
    QTest::newRow("+3") << 'b' << false << "3-as korong, 2. oszlop, 1. sor";
    QTest::newRow("+5") << 'c' << false << "5-ös korong, 2. oszlop, 1. sor";
    QTest::newRow("ten holes") << 'd' << false << "kávészem, 2. oszlop, 1. sor";
    QTest::newRow("points") << 'e' << false << "kincsesláda, 2. oszlop, 1. sor";
    QTest::newRow("choice") << 'f' << false << "tábortűz, 2. oszlop, 1. sor";
    QTest::newRow("crate") << 'g' << false << "fa láda, 2. oszlop, 1. sor";
}

void KeyboardTest::cellsSayWhatTheyHold()
{
    QFETCH(char, content);
    QFETCH(bool, selected);
    QFETCH(QString, name);
    WindowFixture f;
    QStringList rows = emptyRows();
    // Index 1 of the first row is column 2, row 1, as the expected names say.
    rows[0][1] = QChar::fromLatin1(content);
    f.layBoard(rows);
    if (selected)
        f.click(2, 1);
    QCOMPARE(accessibleName(f.cell(2, 1)), name);
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(f.cell(2, 1));
    QCOMPARE(cell->role(), QAccessible::ListItem);
    QCOMPARE(cell->state().selected, selected);
    QVERIFY(!cell->state().checked);  // the name says it, in the game's language

    // To assistive technology the cell under the keyboard's frame has the focus, no other.
    showWithBoardFocused(f);
    // Beginning at the neighbour shows the focus arriving at 2,1 and leaving 1,1. The widget with
    // the real focus is the board throughout; the cells report theirs from the cursor.
    walkTo(f, {1, 1});
    QVERIFY(cell->state().focusable);
    QVERIFY(!cell->state().focused);
    walkTo(f, {2, 1});
    QVERIFY(cell->state().focused);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.cell(1, 1))->state().focused);
    // The cursor stays at 2,1, but with the focus on a button the cell may no longer claim it.
    child<QToolButton>(f.main(), "newGameButton")->setFocus();
    QVERIFY(!cell->state().focused);
}

void KeyboardTest::displaysSayTheirValues()
{
    WindowFixture f;
    MainWindow& w = f.main();
    f.edit([](GameState& s) {
        s.life = 7;
        // The second place has the turn and holds colour 2, read out as "zöld"; the first place
        // holds colour 4, so the first picture is "lila". Colour 1 is moved to the fourth place so
        // that a place cannot pass for a colour.
        setColourOrder(s, {4, 2, 3, 1, 5}, 2);
    });
    QAccessibleInterface* life = QAccessible::queryAccessibleInterface(child(w, "lifeGauge"));
    QVERIFY(life && life->valueInterface());
    QCOMPARE(life->role(), QAccessible::ProgressBar);
    QCOMPARE(life->text(QAccessible::Name), QStringLiteral("Életerő"));
    QCOMPARE(life->valueInterface()->currentValue().toInt(), 7);
    QCOMPARE(life->text(QAccessible::Value), QStringLiteral("7%"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(child(w, "freeCellsGauge"))->valueInterface()->currentValue().toInt(),
        100);

    QAccessibleInterface* turn = QAccessible::queryAccessibleInterface(child(w, "turnSlider"));
    QCOMPARE(turn->valueInterface()->currentValue().toInt(), 2);
    QCOMPARE(turn->text(QAccessible::Description), QStringLiteral("zöld"));
    QCOMPARE(accessibleName(child(w, "colourOrderImage1")), QStringLiteral("1. szín: lila"));
    // The red arrow has a picture and a hint only; a screen reader still needs its name.
    QCOMPARE(accessibleName(child(w, "skipButton")), QStringLiteral("Kihagyás"));

    // The clock ticks before the status line is read, and its value must then be the very text the
    // line shows.
    w.run([](Game& g) { g.tickClock(); });
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(child(w, "statusLine"));
    QCOMPARE(status->role(), QAccessible::StatusBar);
    QCOMPARE(status->text(QAccessible::Value), child<StatusLine>(w, "statusLine")->text());
    QVERIFY(status->text(QAccessible::Value).startsWith(QStringLiteral("Teljes játékidő: ")));
}

// Every control a screen reader can reach says what it is, by a name in the game's language
// and a role that fits: no window's part passes for a window of its own, no gauge for a
// control to change.
void KeyboardTest::everyControlHasANameAndARole()
{
    WindowFixture f;
    GameWindows& w = *f.windows;
    // A window added to GameWindows has to be added here too, or its controls go unchecked.
    const QList<QWidget*> windows{&w.main(), &w.hallOfFame(), &w.about(), &w.name(),    &w.statistics(),
                                  &w.help(), &w.giftChoice(), &w.prize(), &w.settings()};
    for (QWidget* window : windows)
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Qt names the inner parts of its own widgets "qt_..."; those and parts without a name
            // are passed over, so a new control needs an object name to be checked.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            const QString where = window->objectName() + QLatin1Char('/') + widget->objectName();
            QVERIFY2(iface->role() != QAccessible::Border, qPrintable(where + " is a frame"));
            // A widget with a focus proxy hands the focus on, and the proxy is the one that needs
            // the name. Buttons are checked even when they take no focus, as a screen reader can
            // still come upon them.
            const bool takesFocus = widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
            if (takesFocus || qobject_cast<QAbstractButton*>(widget))
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(where + " has no name"));
        }
    QCOMPARE(QAccessible::queryAccessibleInterface(child(w.main(), "board"))->role(), QAccessible::Grouping);
    for (const char* gauge : {"lifeGauge", "freeCellsGauge", "recordGauge"}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child(w.main(), gauge));
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QVERIFY(iface->state().readOnly);
    }
    QCOMPARE(accessibleName(child(w.settings(), "badGiftSoundPreview")),
             QStringLiteral("Meghallgatás: Kedvezőtlen ajándék felvétele"));
    QCOMPARE(accessibleName(child(w.hallOfFame(), "table")), QStringLiteral("Legjobbak listája"));
    QCOMPARE(accessibleName(child(w.help(), "text")), QStringLiteral("Súgó szövege"));
}

// A caption is the buddy of what it names: a screen reader takes the name from it, and the
// relation tells which is which.
void KeyboardTest::labelsNameWhatTheyStandBy()
{
    WindowFixture f;
    GameWindows& w = *f.windows;
    // Collects the names of the labels tied to the widget; relations() gives pairs, and the first
    // of each is the label's interface.
    const auto labelledBy = [](QWidget* widget) {
        QStringList labels;
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        return labels;
    };
    QCOMPARE(accessibleName(child(w.name(), "nameEdit")), QStringLiteral("Írja be a nevét! (Max. 25 karakter)"));
    QWidget* slider = child(w.settings(), "giftRaritySlider");
    QCOMPARE(accessibleName(slider), QStringLiteral("Ajándékok érkezésének gyakorisága"));
    // Three labels are tied to the slider, yet its name is the caption alone; the description
    // tells what its two ends mean.
    QCOMPARE(labelledBy(slider).size(), 3);
    QCOMPARE(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Description),
             QStringLiteral("Balra: Gyakran, jobbra: Ritkán"));
    QCOMPARE(labelledBy(child(w.statistics(), "gameTimeLabel")), QStringList{"Játékidő:"});

    // Opened, the statistics read out whole: its figures by their captions.
    const ModalAnswer answer([](QWidget* dialog) {
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Description),
                 QStringLiteral("A 007. játékról. Elért pontjai: 00830. Lépések száma: 012. "
                                "Lyukak száma: 004 / 009. Játékidő: 00:03:05."));
        static_cast<QDialog*>(dialog)->accept();
    });
    // The figures are padded with zeros in the description: 7 reads 007, 830 reads 00830, 4 and 9
    // read 004 / 009, and the clock 00:03:05. The call returns once the answer above has closed
    // the dialog.
    w.statistics().showStatistics({7, 830, 12, 4, 9, PlayClock{0, 3, 5}});
}

// Makes the QApplication that the windows need and runs the slots. The include after it brings in
// the meta-object code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(KeyboardTest)
#include "tst_window_keyboard.moc"
