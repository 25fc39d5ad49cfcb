#include "WindowFixture.h"

#include "ui/uAbout.h"
#include "ui/uHelp.h"
#include "ui/uSelect.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

class PlayingTest : public QObject {
    Q_OBJECT
private slots:
    void selectAndJumpByMouse();
    void skipButton();
    void choiceGiftThroughItsDialog();
    void shortcutsReachTheirHandlers_data();
    void shortcutsReachTheirHandlers();
    void exitSavesAndCloses();
};

void PlayingTest::selectAndJumpByMouse()
{
    WindowFixture f;
    TForm1& w = f.main();
    QStringList rows(10, QStringLiteral(".........."));
    rows[0] = QStringLiteral("11.2......");
    layBoard(w, rows, {1, 2, 3, 4, 5});

    f.click(1, 1);
    QVERIFY(w.Buttons[1][1]->isChecked());
    QVERIFY(w.Selected);
    f.click(4, 1);  // another colour: dropped, nothing moves
    QVERIFY(!w.Buttons[1][1]->isChecked() && !w.Buttons[4][1]->isChecked());
    f.click(1, 1);
    f.click(3, 1);  // jump over (2,1)
    QVERIFY(w.Buttons[2][1]->isHidden());
    QVERIFY(!w.Buttons[3][1]->icon().isNull());
    QVERIFY(!w.Buttons[1][1]->isChecked() && !w.Buttons[3][1]->isChecked());
    QCOMPARE(w.ui.pluslabel->text(), QStringLiteral("+ 11"));
    QCOMPARE(w.ui.lblScore->text(), QStringLiteral("000011"));
    QCOMPARE(w.ui.Label1->text(), QStringLiteral("Elérhető mezők: 74 db."));
    QCOMPARE(w.ui.Gauge1->progress(), 99);
    QCOMPARE(w.ui.LifeMeter->progress(), 11);
    QCOMPARE(w.ui.TrackBar1->value(), 2);
    QCOMPARE(f.sound.played, QStringList{"FX_JUMP"});
}

void PlayingTest::skipButton()
{
    WindowFixture f;
    TForm1& w = f.main();
    QTest::mouseClick(w.ui.BitBtn3, Qt::LeftButton);
    QCOMPARE(w.Life, 7);
    QCOMPARE(w.ui.TrackBar1->value(), 2);
    QCOMPARE(w.ui.LifeMeter->progress(), 7);
    QCOMPARE(f.sound.played, QStringList{"FX_SKIP"});
}

void PlayingTest::choiceGiftThroughItsDialog()
{
    WindowFixture f;
    TForm1& w = f.main();
    QStringList rows(10, QStringLiteral(".........."));
    rows[0] = QStringLiteral("1f........");
    layBoard(w, rows, {1, 2, 3, 4, 5});
    Form8->ui.RadioButton1->setChecked(true);

    whenModal([](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(Form8));
        for (QLabel* picture : {Form8->ui.Image1, Form8->ui.Image2, Form8->ui.Image3, Form8->ui.Image4, Form8->ui.Image5})
            QVERIFY(!picture->pixmap().isNull());  // read when the dialog first opens
        Form8->ui.RadioButton3->click();  // +5 life
        Form8->ui.BitBtn1->click();
    });
    f.click(1, 1);
    f.click(2, 1);
    QCOMPARE(w.Life, 14);
    QCOMPARE(w.ui.LifeMeter->progress(), 14);
    QCOMPARE(w.GiftsTaken, quint8(1));
    QVERIFY(Form8->ui.RadioButton3->isChecked());  // kept for the next time
    QCOMPARE(f.sound.played, QStringList{"FX_WIN"});
}

void PlayingTest::shortcutsReachTheirHandlers_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("modal");  // the window that opens, or 0
    QTest::newRow("F1 help") << QKeySequence(Qt::Key_F1) << 7;
    QTest::newRow("F10 about") << QKeySequence(Qt::Key_F10) << 3;
    QTest::newRow("F2 new game") << QKeySequence(Qt::Key_F2) << 0;
}

void PlayingTest::shortcutsReachTheirHandlers()
{
    QFETCH(QKeySequence, key);
    QFETCH(int, modal);
    WindowFixture f;
    TForm1& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Score = 0;
    const auto board = w.Board;
    QWidget* opened = nullptr;
    if (modal)
        whenModal([&](QWidget* dialog) {
            opened = dialog;
            dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
    QTest::keySequence(&w, key);
    if (modal) {
        QCOMPARE(opened, modal == 7 ? static_cast<QWidget*>(Form7) : static_cast<QWidget*>(Form3));
        QVERIFY(w.Board == board);  // the game is as it was
        QVERIFY(!opened->isVisible());
    } else {
        QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});
    }
    if (modal == 3)
        for (QLabel* picture : {Form3->ui.Image2, Form3->ui.Image1, Form3->ui.Image8, Form3->ui.Image3})
            QVERIFY(!picture->pixmap().isNull());
    w.hide();
}

void PlayingTest::exitSavesAndCloses()
{
    WindowFixture f;
    TForm1& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!w.isVisible());
    QFile file(f.dataDir() + QStringLiteral("settings.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 32);
    QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});
}

QTEST_MAIN(PlayingTest)
#include "tst_window_playing.moc"
