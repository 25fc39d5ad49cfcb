#include "WindowFixture.h"

#include "ui/uName.h"
#include "ui/uSelect.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <random>

namespace {

// Answers whatever modal window is up, in one of the ways a player might.
class RandomAnswerer : public QObject {
public:
    explicit RandomAnswerer(std::mt19937& pick) : pick(pick)
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, &RandomAnswerer::answer);
        timer.start();
    }
    int answered = 0;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        ++answered;
        if (modal == Form10) {
            QCheckBox* boxes[] = {Form10->ui.CheckBox1, Form10->ui.CheckBox2, Form10->ui.CheckBox3, Form10->ui.CheckBox4,
                                  Form10->ui.CheckBox5, Form10->ui.hlepes, Form10->ui.asoha, Form10->ui.anelada};
            boxes[pick() % std::size(boxes)]->toggle();
            Form10->ui.TrackBar1->setValue(3 + int(pick() % 8));
        }
        if (modal == Form4 && pick() % 2)
            Form4->ui.Edit1->setText(pick() % 3 ? QStringLiteral("Véletlen Vilmos") : QString(30, u'ű'));
        if (modal == Form8)
            Form8->findChildren<QRadioButton*>()[int(pick() % 5)]->setChecked(true);
        switch (pick() % 3) {
        case 0:
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->accept();
            else if (modal == Form10 && pick() % 4 == 0)
                Form10->ui.BitBtn10->click();
            else
                modal->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            break;
        case 1:
            modal->close();  // the close box
            break;
        default:
            QTest::keyClick(modal, Qt::Key_Escape);
            if (modal->isVisible())
                modal->close();
        }
    }

    std::mt19937& pick;
    QTimer timer;
};

}  // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT
private slots:
    void randomEventsKeepTheGameConsistent();

private:
    static void checkInvariants(TForm1& w);
};

void RandomPlayTest::checkInvariants(TForm1& w)
{
    int hidden = 0, pressed = 0;
    std::array<int, 6> balls{};
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row) {
            const QToolButton* button = w.Buttons[col][row];
            const quint8 code = w.Board[col][row];
            hidden += button->isHidden();
            pressed += button->isChecked();
            if (isBall(code))
                ++balls[code];
            QVERIFY(code == CellFree || isBall(code) || isGift(code));
            if (button->isHidden())
                QCOMPARE(code, quint8(CellFree));
            else
                QCOMPARE(button->icon().isNull(), code == CellFree);
        }
    QCOMPARE(hidden, int(w.HolesOnBoard));
    QVERIFY(w.HolesOnBoard <= 75);
    QCOMPARE(balls, (std::array<int, 6>{0, 5, 5, 5, 5, 5}));
    QVERIFY(pressed <= 1);
    QCOMPARE(pressed == 1, w.Selected);
    QVERIFY(w.OrderPos >= 1 && w.OrderPos <= 5);
    QVERIFY(w.Life >= 0);
    QCOMPARE(w.ui.LifeMeter->progress(), std::min(100, int(w.Life)));
    QCOMPARE(w.ui.TrackBar1->value(), int(w.OrderPos));
    QCOMPARE(w.ui.btnSound->isChecked(), w.SoundOn);
    QCOMPARE(Form10->ui.CheckBox3->isChecked(), w.SoundOn);
}

void RandomPlayTest::randomEventsKeepTheGameConsistent()
{
    const int events = qEnvironmentVariableIntValue("BIMBULA_RANDOM_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("BIMBULA_RANDOM_EVENTS")
                           : 50000;
    WindowFixture f;
    TForm1& w = f.main();
    std::mt19937 pick(20261222);
    RandomAnswerer answerer(pick);

    for (int event = 0; event < events; ++event) {
        const int what = int(pick() % 1000);
        if (what < 850) {
            QToolButton* cell = w.Buttons[pick() % 10 + 1][pick() % 10 + 1];
            if (!cell->isHidden())
                QTest::mouseClick(cell, Qt::LeftButton);
        } else if (what < 890) {
            w.ui.BitBtn3->click();
        } else if (what < 900) {
            w.ui.BitBtn1->click();
        } else if (what < 960) {
            w.GiftCountdown = std::min(w.GiftCountdown, qint32(pick() % 2));
            w.Timer4Timer();
        } else if (what < 970) {
            w.Timer2Timer();
            w.Timer3Timer();
        } else if (what < 980) {
            w.ui.bntHall->click();
        } else if (what < 990) {
            w.ui.btnSound->click();
        } else if (what < 994) {
            w.ui.Belltsok1->trigger();
        } else if (what < 997) {
            w.ui.Sg2->trigger();
        } else {
            w.ui.Nvjegy1->trigger();
        }
        checkInvariants(w);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after event %1 (kind %2)").arg(event).arg(what)));
    }
    QVERIFY(answerer.answered > 0);
}

QTEST_MAIN(RandomPlayTest)
#include "tst_window_randomplay.moc"
