/*
 * Plays a long run of random clicks, ticks and commands on one window and checks after each event
 * that the board, the widgets and the settings still agree. RandomAnswerer works from a timer
 * while a dialog blocks the event that opened it, and closes the dialog so that the event can
 * return. The event loop and the answerer draw from the same seeded generator, so the dialogs that
 * come up influence the events that follow. A failed check stops the run and reports the event
 * that led to it.
 */
#include "WindowFixture.h"

#include "ui/Gauge.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/NameDialog.h"
#include "ui/SettingsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <random>

namespace {

// Answers whatever modal window is up, in one of the ways a player might.
class RandomAnswerer : public QObject {
public:
    // Both arguments are kept as references and must outlive this object. The test ensures that by
    // declaring the answerer after the fixture and the generator.
    RandomAnswerer(GameWindows& windows, std::mt19937& pick) : windows_(windows), pick_(pick)
    {
        // An interval of zero fires whenever an event loop has nothing else to do, including the
        // nested loop of an open dialog.
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &RandomAnswerer::answer);
        timer_.start();
    }
    // Lets the test prove at the end that dialogs really came up.
    int answered = 0;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        ++answered;
        SettingsDialog& settings = windows_.settings();
        if (modal == &settings) {
            // One of the eight boxes is flipped and the rarity set to 3 + 0..7, that is 3 to 10.
            // These edits come before the switch below, which is what ends the dialog.
            const char* boxes[] = {"backgroundBox", "hallOfFameOnTopBox", "soundEffectsBox", "blinkWarningBox",
                                   "statusBarBox",  "stepSoundBox",       "noChoiceGiftBox", "noCrateBox"};
            child<QCheckBox>(settings, boxes[pick_() % std::size(boxes)])->toggle();
            child<QSlider>(settings, "giftRaritySlider")->setValue(3 + int(pick_() % 8));
        }
        // In half of the cases the name is left as it stands. Otherwise it becomes an ordinary
        // name two times in three, or 30 characters, which is above the 25 that the name dialog
        // counts against.
        if (modal == &windows_.name() && pick_() % 2)
            child<QLineEdit>(*modal, "nameEdit")
                ->setText(pick_() % 3 ? QStringLiteral("Véletlen Vilmos") : QString(30, u'ű'));
        // The index runs from 0 to 4, so the dialog must have at least five radio buttons.
        if (modal == &windows_.giftChoice())
            modal->findChildren<QRadioButton*>()[int(pick_() % 5)]->setChecked(true);
        // The three ways out are the accepting button, the close box and Escape. Apart from
        // message boxes, a dialog that can come up here needs a child named okButton.
        switch (pick_() % 3) {
        case 0:
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->accept();
            else if (modal == &settings && pick_() % 4 == 0)
                child<QPushButton>(settings, "defaultsButton")->click();
            else
                child<QPushButton>(*modal, "okButton")->click();
            break;
        case 1:
            modal->close();  // the close box
            break;
        default:
            QTest::keyClick(modal, Qt::Key_Escape);
            // A dialog that is still open after Escape is closed here, so this branch does not
            // leave the blocked event waiting.
            if (modal->isVisible())
                modal->close();
        }
    }

    GameWindows& windows_;
    std::mt19937& pick_;
    QTimer timer_;
};

}  // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT
private slots:
    void randomEventsKeepTheGameConsistent();

private:
    // A failing check returns from this helper alone, so the caller has to ask
    // QTest::currentTestFailed() afterwards.
    static void checkInvariants(WindowFixture& f);
};

void RandomPlayTest::checkInvariants(WindowFixture& f)
{
    const GameState& s = f.state();
    MainWindow& w = f.main();
    int hidden = 0, pressed = 0;
    // A failure inside the lambda ends the visit of that cell, not the loop over the board.
    s.board.forEachCell([&](Cell cell) {
        const QAbstractButton* button = w.cellButton(cell);
        const quint8 code = s.board[cell];
        // isHidden() tells whether the button itself was hidden, whether or not the window is on
        // screen. Adding the bool counts the holes.
        hidden += button->isHidden();
        pressed += button->isChecked();
        QVERIFY(code == EmptyCell || code == Hole || isBall(code) || isGift(code));
        QCOMPARE(button->isHidden(), code == Hole);
        if (code != Hole)
            QCOMPARE(button->icon().isNull(), code == EmptyCell);
    });
    QCOMPARE(hidden, int(s.holesOnBoard));
    // The five colours have five balls each, so 25 of the 100 cells stay occupied and at most 75
    // can be holes.
    QVERIFY(s.holesOnBoard <= 75);
    std::array<int, ColourCount + 1> balls{};
    s.board.forEachCell([&](Cell cell) {
        if (isBall(s.board[cell]))
            ++balls[s.board[cell]];
    });
    // Index 0 is unused because ball codes start at 1. Jumps and gifts may move balls about, but
    // the count of each colour must stay at five.
    QCOMPARE(balls, (std::array<int, ColourCount + 1>{0, 5, 5, 5, 5, 5}));
    QVERIFY(pressed <= 1);
    QCOMPARE(pressed == 1, s.selection.ballSelected);
    QVERIFY(s.turn >= 1 && s.turn <= 5);
    QVERIFY(s.life >= 0);
    // The gauge stops at 100 while life may go higher: a life of 130 is shown as 100.
    QCOMPARE(child<Gauge>(w, "lifeGauge")->progress(), std::min(100, int(s.life)));
    QCOMPARE(child<QSlider>(w, "turnSlider")->value(), int(s.turn));
    QCOMPARE(child<QToolButton>(w, "soundButton")->isChecked(), s.settings.soundEffects);
    QCOMPARE(child<QCheckBox>(f.windows->settings(), "soundEffectsBox")->isChecked(), s.settings.soundEffects);
}

void RandomPlayTest::randomEventsKeepTheGameConsistent()
{
    // An unset, non-numeric, zero or negative value falls back to 50000 events.
    const int events = qEnvironmentVariableIntValue("BIMBULA_RANDOM_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("BIMBULA_RANDOM_EVENTS")
                           : 50000;
    WindowFixture f;
    MainWindow& w = f.main();
    // The fixed seed repeats the same picks, so a failing event can be reached again.
    std::mt19937 pick(20261222);
    RandomAnswerer answerer(*f.windows, pick);
    auto* skip = child<QToolButton>(w, "skipButton");
    auto* newGame = child<QToolButton>(w, "newGameButton");
    auto* hallButton = child<QToolButton>(w, "hallOfFameButton");
    auto* soundButton = child<QToolButton>(w, "soundButton");

    for (int event = 0; event < events; ++event) {
        // The ranges are weights out of 1000: 850 cell clicks, 40 skips, 10 new games, 60 gift
        // ticks, 10 clock and blink ticks, and 40 for the buttons and menu commands.
        const int what = int(pick() % 1000);
        if (what < 850) {
            QAbstractButton* cell = f.cell(int(pick() % 10) + 1, int(pick() % 10) + 1);
            if (!cell->isHidden())
                QTest::mouseClick(cell, Qt::LeftButton);
        } else if (what < 890) {
            skip->click();
        } else if (what < 900) {
            newGame->click();
        } else if (what < 960) {
            // Brings the next gift close without putting it off: a countdown of 40 becomes 0 or 1,
            // while one already at 0 stays there.
            const qint32 countdown = std::min(f.state().giftCountdown, qint32(pick() % 2));
            f.edit([countdown](GameState& s) { s.giftCountdown = countdown; });
            w.run([](Game& g) { g.tickGift(); });
        } else if (what < 970) {
            w.run([](Game& g) {
                g.tickClock();
                g.tickBlink();
            });
        } else if (what < 980) {
            hallButton->click();
        } else if (what < 990) {
            soundButton->click();
        } else if (what < 994) {
            child<QAction>(w, "settingsAction")->trigger();
        } else if (what < 997) {
            child<QAction>(w, "helpAction")->trigger();
        } else {
            child<QAction>(w, "aboutAction")->trigger();
        }
        checkInvariants(f);
        // Without this stop the loop would play on from a broken state and bury the first failure
        // under later ones.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after event %1 (kind %2)").arg(event).arg(what)));
    }
    QVERIFY(answerer.answered > 0);
}

QTEST_MAIN(RandomPlayTest)
#include "tst_window_randomplay.moc"
