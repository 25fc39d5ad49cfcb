#include "WindowFixture.h"

#include "ui/uName.h"
#include "ui/uStat.h"

#include <QPushButton>
#include <QToolButton>

class RecordsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void gameEndsWithAPlace();
    void counterTurnsRedAboveTwentyFive();
    void statisticsOfALostGame();
    void hallButtonShowsAndHides();
};

void RecordsWindowTest::gameEndsWithAPlace()
{
    WindowFixture f;
    TForm1& w = f.main();
    w.Score = 5000;
    w.MoveCount = 33;
    QString placeText;
    whenModal([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(Form4));
        placeText = Form4->ui.Label1->text();
        QCOMPARE(Form4->ui.lblScore->text(), QStringLiteral("005000"));
        Form4->ui.Edit1->setText(QStringLiteral("Bőrös Űrhajós"));
        QTest::keyClick(Form4->ui.Edit1, Qt::Key_Return);  // OK is the default button
    });
    QTest::mouseClick(w.ui.BitBtn1, Qt::LeftButton);
    QCOMPARE(placeText, QStringLiteral("Ön a legjobbak listájának 6. helyére került!"));
    QCOMPARE(f.sound.played, (QStringList{"FX_CLICK", "FX_TOP"}));

    QTest::mouseClick(w.ui.bntHall, Qt::LeftButton);
    QVERIFY(Form2->isVisible());
    QTableWidget* grid = Form2->ui.StringGrid1;
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("A játékos neve"));
    QCOMPARE(grid->item(6, 0)->text(), QStringLiteral("6"));
    QCOMPARE(grid->item(6, 1)->text(), QStringLiteral("Bőrös Űrhajós"));
    QCOMPARE(grid->item(6, 2)->text(), QStringLiteral("5000"));
    QCOMPARE(grid->item(6, 3)->text(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    QCOMPARE(grid->item(6, 4)->text(), QStringLiteral("33"));
    QCOMPARE(grid->item(7, 2)->text(), QStringLiteral("5000"));
    QCOMPARE(grid->item(10, 2)->text(), QStringLiteral("2000"));
    QCOMPARE(w.ui.bntHall->toolTip(), QStringLiteral("Ahhoz, hogy felkerüljön a listára\n2000 pontot kell elérnie."));
}

void RecordsWindowTest::counterTurnsRedAboveTwentyFive()
{
    WindowFixture f;
    Form4->ui.Edit1->setText(QString(30, u'x'));
    QCOMPARE(Form4->ui.lblPos->text(), QStringLiteral("30/25"));
    QCOMPARE(Form4->ui.lblPos->palette().color(QPalette::Window), QColor(255, 0, 0));
    Form4->ui.Edit1->setText(QString(25, u'x'));
    QCOMPARE(Form4->ui.lblPos->text(), QStringLiteral("25/25"));
    QVERIFY(Form4->ui.lblPos->palette().color(QPalette::Window) != QColor(255, 0, 0));
}

void RecordsWindowTest::statisticsOfALostGame()
{
    WindowFixture f;
    TForm1& w = f.main();
    w.Life = 2;
    w.Score = 830;
    QString score;
    whenModal([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(Form6));
        score = Form6->ui.lblScore->text();
        Form6->ui.BitBtn1->click();
    });
    QTest::mouseClick(w.ui.BitBtn3, Qt::LeftButton);  // the skip uses up the life
    QCOMPARE(score, QStringLiteral("00830"));
    QCOMPARE(w.Life, 10);
}

void RecordsWindowTest::hallButtonShowsAndHides()
{
    WindowFixture f;
    TForm1& w = f.main();
    QTest::mouseClick(w.ui.bntHall, Qt::LeftButton);
    QVERIFY(Form2->isVisible() && w.ui.bntHall->isChecked());
    QCOMPARE(Form2->pos(), QPoint(0, 0));
    Form2->ui.BitBtn1->click();  // hiding it any way releases the button
    QVERIFY(!Form2->isVisible());
    QVERIFY(!w.ui.bntHall->isChecked());
    QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});
    QTest::mouseClick(w.ui.bntHall, Qt::LeftButton);
    QTest::mouseClick(w.ui.bntHall, Qt::LeftButton);
    QVERIFY(!Form2->isVisible());
    QCOMPARE(f.sound.played.size(), 3);
}

QTEST_MAIN(RecordsWindowTest)
#include "tst_window_records.moc"
