/*
 * Covers what happens when a game ends and how the list of the best is shown: the name dialog, the
 * statistics dialog and the list's own window with its button. The end of a game is forced by
 * editing score, moves or life in the state and then pressing a button of the main window. The
 * dialog that follows blocks that press, so its ModalAnswer is set up first and copies the texts
 * out while the dialog is open.
 */
#include "WindowFixture.h"

#include "ui/HallOfFameWindow.h"
#include "ui/NameDialog.h"
#include "ui/StatisticsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

class RecordsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void gameEndsWithAPlace();
    void counterTurnsRedAboveTwentyFive_data();
    void counterTurnsRedAboveTwentyFive();
    void statisticsOfALostGame();
    void hallButtonShowsAndHides();
    void stayingOnTopKeepsTheListShown();
};

void RecordsWindowTest::gameEndsWithAPlace()
{
    WindowFixture f;
    MainWindow& w = f.main();
    NameDialog& name = f.windows->name();
    // The edited game is what the new game button ends: 5000 points are enough for a place, and
    // the 33 moves come back later in the list.
    f.edit([](GameState& s) {
        s.score = 5000;
        s.moveCount = 33;
    });
    QString placeText;
    const ModalAnswer answer([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&name));
        placeText = child<QLabel>(name, "placeLabel")->text();
        QCOMPARE(child<QLabel>(name, "scoreLabel")->text(), QStringLiteral("005000"));
        auto* edit = child<QLineEdit>(name, "nameEdit");
        edit->setText(QStringLiteral("Bőrös Űrhajós"));
        QTest::keyClick(edit, Qt::Key_Return);  // OK is the default button
    });
    // Returns after the name dialog has been accepted, so the place, the sounds and the list can
    // be read straight away.
    f.click(child<QToolButton>(w, "newGameButton"));
    QCOMPARE(placeText, QStringLiteral("Ön a legjobbak listájának 6. helyére került!"));
    // The order matters: the button clicks first, then the place is announced.
    QCOMPARE(f.sound.played, (QStringList{"FX_CLICK", "FX_TOP"}));

    auto* hallButton = child<QToolButton>(w, "hallOfFameButton");
    f.click(hallButton);
    HallOfFameWindow& hall = f.windows->hallOfFame();
    QVERIFY(hall.isVisible());
    // The headings and the places are the table's headers; the ten entries are its rows.
    auto* table = child<QTableWidget>(hall, "table");
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("A játékos neve"));
    QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Ajándék"));
    // Rows are counted from 0 and places from 1, so row 5 is the sixth place named in the dialog.
    QCOMPARE(table->verticalHeaderItem(5)->text(), QStringLiteral("6"));
    QCOMPARE(table->item(5, 0)->text(), QStringLiteral("Bőrös Űrhajós"));
    QCOMPARE(table->item(5, 1)->text(), QStringLiteral("5000"));
    QCOMPARE(table->item(5, 2)->text(), hallOfFameDate(QDate::currentDate()));
    QCOMPARE(table->item(5, 3)->text(), QStringLiteral("33"));
    // The entry below has the same 5000 points, so on a tie the new result goes above the older
    // one.
    QCOMPARE(table->item(6, 1)->text(), QStringLiteral("5000"));
    QCOMPARE(table->item(9, 1)->text(), QStringLiteral("2000"));
    // The tooltip names the score of the last entry, 2000, as it stands after the new result
    // pushed the list down.
    QCOMPARE(hallButton->toolTip(), QStringLiteral("Ahhoz, hogy felkerüljön a listára\n2000 pontot kell elérnie."));
}

void RecordsWindowTest::counterTurnsRedAboveTwentyFive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("red");
    // Five characters over the limit are still accepted and counted by the field. The colour is
    // the warning.
    QTest::newRow("30") << QString(30, u'x') << "30/25" << true;
    // Exactly 25 is within the limit, so the red starts at 26.
    QTest::newRow("25") << QString(25, u'x') << "25/25" << false;
    // Characters, not UTF-16 units: 25 emoji are 50 units but fit, as the list cuts by characters.
    QTest::newRow("25 outside the basic plane") << QString::fromUtf8("😀").repeated(25) << "25/25" << false;
}

void RecordsWindowTest::counterTurnsRedAboveTwentyFive()
{
    QFETCH(QString, name);
    QFETCH(QString, counter);
    QFETCH(bool, red);
    WindowFixture f;
    NameDialog& dialog = f.windows->name();
    // Setting the text is enough to update the counter, so the dialog need not be opened.
    child<QLineEdit>(dialog, "nameEdit")->setText(name);
    auto* length = child<QLabel>(dialog, "lengthLabel");
    QCOMPARE(length->text(), counter);
    QCOMPARE(length->palette().color(QPalette::Window) == QColor(255, 0, 0), red);
}

void RecordsWindowTest::statisticsOfALostGame()
{
    WindowFixture f;
    MainWindow& w = f.main();
    StatisticsDialog& statistics = f.windows->statistics();
    // A skip costs three lives, so a life of 2 cannot pay for it and the game is lost.
    f.edit([](GameState& s) {
        s.life = 2;
        s.score = 830;
    });
    QString score;
    const ModalAnswer answer([&](QWidget* dialog) {
        // The name dialog coming up instead would fail here, so this also shows that 830 points
        // earn no place.
        QCOMPARE(dialog, static_cast<QWidget*>(&statistics));
        score = child<QLabel>(statistics, "scoreLabel")->text();
        child<QPushButton>(statistics, "okButton")->click();
    });
    f.click(child<QToolButton>(w, "skipButton"));  // the skip uses up the life
    // This dialog pads the score to five digits, while the name dialog above pads it to six.
    QCOMPARE(score, QStringLiteral("00830"));
    // A new game has already begun by the time the click returns, with its life back at 10.
    QCOMPARE(f.state().life, 10);
}

void RecordsWindowTest::hallButtonShowsAndHides()
{
    WindowFixture f;
    MainWindow& w = f.main();
    HallOfFameWindow& hall = f.windows->hallOfFame();
    auto* hallButton = child<QToolButton>(w, "hallOfFameButton");
    f.click(hallButton);
    QVERIFY(hall.isVisible() && hallButton->isChecked());
    // The list opens in the top left corner of the screen.
    QCOMPARE(hall.pos(), QPoint(0, 0));
    child<QPushButton>(hall, "okButton")->click();  // hiding it any way releases the button
    QVERIFY(!hall.isVisible());
    QVERIFY(!hallButton->isChecked());
    // The OK button hides the list and releases the main window's button without a second sound,
    // so the sound belongs to the mouse click and not to the change of state.
    QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});
    f.click(hallButton);
    f.click(hallButton);
    QVERIFY(!hall.isVisible());
    // One click from before and two from this show and hide make three.
    QCOMPARE(f.sound.played.size(), 3);
}

// Ticking "Mindig felül" while the list is shown keeps it shown, with its button pressed.
void RecordsWindowTest::stayingOnTopKeepsTheListShown()
{
    WindowFixture f;
    HallOfFameWindow& hall = f.windows->hallOfFame();
    auto* hallButton = child<QToolButton>(f.main(), "hallOfFameButton");
    f.click(hallButton);
    // Changing the flags of a visible window makes Qt hide it, so it has to be shown again. That
    // passing hide must not leave the list's button released either.
    child<QCheckBox>(hall, "onTopBox")->click();
    QVERIFY(hall.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(hall.isVisible());
    QVERIFY(hallButton->isChecked());
}

QTEST_MAIN(RecordsWindowTest)
#include "tst_window_records.moc"
