// What a player who cannot see the board hears after each command: the result in words,
// told by the main window's notification object without moving the focus.
#include "WindowFixture.h"

#include <QAccessible>
#include <QDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

QWidget* announcer(WindowFixture& f)
{
    return child(f.main(), "announcer");
}

QString told(WindowFixture& f)
{
    return QAccessible::queryAccessibleInterface(announcer(f))->text(QAccessible::Name);
}

// Counts the times the notification is shown: each showing is what a screen reader speaks.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        shown += event->type() == QEvent::Show;
        return false;
    }
};

// "Új játék. Színsorrend: …" as the game's colour order is now.
QString newGameText(WindowFixture& f)
{
    static const char* const colours[] = {"sárga", "zöld", "kék", "lila", "piros"};
    QStringList order;
    for (quint8 colour : f.state().colourOrder)
        order << QString::fromUtf8(colours[colour - 1]);
    return QStringLiteral("Új játék. Színsorrend: %1. Következik: %2.").arg(order.join(QStringLiteral(", ")), order[0]);
}

}  // namespace

class NarrationTest : public QObject {
    Q_OBJECT
private slots:
    void cellActionsAreTold_data();
    void cellActionsAreTold();
    void aChosenGiftIsToldByWhatItGave();
    void skipsAndNewGamesAreTold();
    void theGiftThatArrivesIsTold();
    void everyResultIsShownAnew();
};

void NarrationTest::cellActionsAreTold_data()
{
    // The clicks, each a cell as col * 10 + row; colour 1 (yellow) moves, then 2 (green).
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("heard");
    QTest::newRow("a ball selected") << "1........." << QList<int>{11} << "Kijelölve: sárga golyó.";
    QTest::newRow("nothing to do: whose turn") << "1........." << QList<int>{21} << "Következik: sárga.";
    QTest::newRow("a refused move drops the selection")
        << "1........." << QList<int>{11, 51} << "Nincs lépés, a kijelölés megszűnt. Következik: sárga.";
    QTest::newRow("a step") << "1........." << QList<int>{11, 21} << "Lépés: +0 pont. Életerő: 9%. Következik: zöld.";
    QTest::newRow("a jump: life times the hole")
        << "11........" << QList<int>{11, 31} << "Ugrás: +11 pont. Életerő: 11%. Következik: zöld.";
    QTest::newRow("+3 life on a step")
        << "1b........" << QList<int>{11, 21}
        << "Lépés: +0 pont. Ajándék: 3-as korong; +3 életerő. Életerő: 12%. Következik: zöld.";
    QTest::newRow("+5 life on a jump")
        << "11c......." << QList<int>{11, 31}
        << "Ugrás: +16 pont. Ajándék: 5-ös korong; +5 életerő. Életerő: 16%. Következik: zöld.";
    QTest::newRow("the barrel clears the jump's hole too")
        << "11a#......" << QList<int>{11, 31}
        << "Ugrás: +0 pont. Ajándék: atomhordó; eltűnt minden lyuk. Életerő: 11%. Következik: zöld.";
    QTest::newRow("ten holes, not counting the jump's")
        << "11d......." << QList<int>{11, 31}
        << "Ugrás: +121 pont. Ajándék: kávészem; 10 új lyuk. Életerő: 11%. Következik: zöld.";
    QTest::newRow("5000 points beside the move's")
        << "1e........" << QList<int>{11, 21}
        << "Lépés: +0 pont. Ajándék: kincsesláda; +5000 pont. Életerő: 9%. Következik: zöld.";
}

void NarrationTest::cellActionsAreTold()
{
    QFETCH(QString, firstRow);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, heard);
    WindowFixture f;
    QStringList rows = emptyRows();
    rows[0] = firstRow;
    f.layBoard(rows);
    for (int cell : clicks)
        f.click(cell / 10, cell % 10);
    QCOMPARE(told(f), heard);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer(f))->role(), QAccessible::Notification);
}

// The campfire's gift is the one chosen, and so is what is told.
void NarrationTest::aChosenGiftIsToldByWhatItGave()
{
    WindowFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("1f........");
    f.layBoard(rows);
    f.click(1, 1);
    {
        const ModalAnswer answer([](QWidget* dialog) {
            child<QRadioButton>(*dialog, "life5Choice")->setChecked(true);
            static_cast<QDialog*>(dialog)->accept();
        });
        f.click(2, 1);
    }
    QCOMPARE(told(f),
             QStringLiteral("Lépés: +0 pont. Ajándék: 5-ös korong; +5 életerő. Életerő: 14%. Következik: zöld."));
}

void NarrationTest::skipsAndNewGamesAreTold()
{
    WindowFixture f;
    f.layBoard(emptyRows(), {3, 5, 1, 2, 4});
    f.click(child<QToolButton>(f.main(), "skipButton"));
    QCOMPARE(told(f), QStringLiteral("Kihagyva. Életerő: 7%. Következik: piros."));

    f.click(child<QToolButton>(f.main(), "newGameButton"));
    QCOMPARE(told(f), newGameText(f));

    // A skip that uses up the life ends the game: its statistics, then the next one.
    f.edit([](GameState& s) { s.life = 2; });
    {
        const ModalAnswer answer([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        f.click(child<QToolButton>(f.main(), "skipButton"));
    }
    QCOMPARE(told(f), QStringLiteral("Elfogyott az életerő. ") + newGameText(f));
}

void NarrationTest::theGiftThatArrivesIsTold()
{
    WindowFixture f;
    QStringList rows = QStringList(BoardSize, QString(BoardSize, u'#'));
    rows[6][3] = u'.';  // the one free cell: 4, 7
    f.layBoard(rows);
    f.edit([](GameState& s) {
        s.giftCountdown = 0;
        s.settings.noChoiceGift = s.settings.noCrate = true;
    });
    f.main().startTimers();
    QTRY_VERIFY_WITH_TIMEOUT(told(f).startsWith(QStringLiteral("Ajándék érkezett: ")), 10000);
    QVERIFY2(QRegularExpression(QStringLiteral("^Ajándék érkezett: [^,]+, 4\\. oszlop, 7\\. sor\\.$"))
                 .match(told(f))
                 .hasMatch(),
             qPrintable(told(f)));
}

// A screen reader speaks a notification as it shows, so the same words twice are shown twice.
void NarrationTest::everyResultIsShownAnew()
{
    WindowFixture f;
    f.layBoard(emptyRows());
    f.main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.main()));
    ShowCounter counter(announcer(f));
    f.click(5, 5);
    f.click(5, 5);
    QCOMPARE(told(f), QStringLiteral("Következik: sárga."));
    QCOMPARE(counter.shown, 2);
    QVERIFY(announcer(f)->size().isEmpty());  // nothing of it on the screen
}

QTEST_MAIN(NarrationTest)
#include "tst_window_narration.moc"
