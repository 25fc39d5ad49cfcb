// How the windows behave on a desktop: stacking, right-click menus, the pressed look of the
// latching buttons, holes without the background, and where dialogs first appear.
#include "WindowFixture.h"

#include "ui/AboutDialog.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpDialog.h"
#include "ui/NameDialog.h"
#include "ui/Program.h"
#include "ui/SettingsDialog.h"
#include "ui/StatisticsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QWindow>

namespace {

double meanLightness(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += QColor(image.pixel(x, y)).lightness();
    return sum / (image.width() * image.height());
}

QImage grabbed(QWidget* widget, const QRect& area = {})
{
    return widget->grab(area.isNull() ? widget->rect() : area).toImage();
}

QPoint screenCentre(const QWidget* window)
{
    return window->screen()->availableGeometry().center();
}

}  // namespace

class BehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void titlesAreTheCaptionsAlone();
    void hallOfFameStacksAsTheBoxSays();
    void colourOrderMenuFromEveryPartOfItsArea_data();
    void colourOrderMenuFromEveryPartOfItsArea();
    void latchedButtonsLookPressed_data();
    void latchedButtonsLookPressed();
    void holesAreHolesWithoutTheBackground();
    void backgroundIsDrawnOnlyThroughHoles();
    void dialogsAreCentredTheFirstTime_data();
    void dialogsAreCentredTheFirstTime();
};

// Qt adds a display name, once one is set, to every title it gives the window manager.
// Under a window manager the titles themselves are checked by tests/desktop.
void BehaviourTest::titlesAreTheCaptionsAlone()
{
    setProgramIdentity();
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    WindowFixture f;
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->windowTitle().contains(QCoreApplication::applicationName()),
                 qPrintable(window->windowTitle()));
}

// Not kept on top, the list is a window of its own that the game may cover; kept on top, a
// small tool window above the others.
void BehaviourTest::hallOfFameStacksAsTheBoxSays()
{
    WindowFixture f;
    HallOfFameWindow& hall = f.windows->hallOfFame();
    f.click(child<QToolButton>(f.main(), "hallOfFameButton"));
    QVERIFY(QTest::qWaitForWindowExposed(&hall));
    QCOMPARE(hall.parentWidget(), nullptr);
    QCOMPARE(hall.windowHandle()->transientParent(), nullptr);
    QVERIFY(!hall.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(hall.windowType(), Qt::Window);

    child<QCheckBox>(hall, "onTopBox")->click();
    QVERIFY(hall.isVisible());
    QVERIFY(hall.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(hall.windowType(), Qt::Tool);
    QCOMPARE(hall.pos(), QPoint(0, 0));

    child<QCheckBox>(hall, "onTopBox")->click();
    QVERIFY(!hall.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(hall.windowType(), Qt::Window);
    QCOMPARE(hall.windowHandle()->transientParent(), nullptr);
}

void BehaviourTest::colourOrderMenuFromEveryPartOfItsArea_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("menu");
    QTest::newRow("caption") << "colourOrderLabel" << true;
    QTest::newRow("a colour picture") << "colourOrderImage3" << true;
    QTest::newRow("the disabled turn slider") << "turnSlider" << true;
    QTest::newRow("the skip button") << "skipButton" << true;
    QTest::newRow("the life caption") << "lifeLabel" << false;
}

// A right click where the player sees the colour order offers "Színskála frissítése".
void BehaviourTest::colourOrderMenuFromEveryPartOfItsArea()
{
    QFETCH(QString, widget);
    QFETCH(bool, menu);
    WindowFixture f;
    MainWindow& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* target = w.findChild<QWidget*>(widget);
    QVERIFY(target);
    auto* popup = child<QMenu>(w, "colourOrderMenu");
    QContextMenuEvent click(QContextMenuEvent::Mouse, target->rect().center(),
                            target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &click);
    QCOMPARE(popup->isVisible(), menu);
    if (menu)
        QVERIFY(popup->actions().contains(child<QAction>(w, "redrawColourOrderAction")));
    popup->hide();
    w.hide();
}

void BehaviourTest::latchedButtonsLookPressed_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("sound") << "soundButton";
    QTest::newRow("hall of fame") << "hallOfFameButton";
}

// Pressed, a latching button is plainly down: a darker face, and its bevel the other way round.
void BehaviourTest::latchedButtonsLookPressed()
{
    QFETCH(QString, button);
    WindowFixture f;
    auto* b = f.main().findChild<QToolButton*>(button);
    QVERIFY(b);
    for (const qreal ratio : {1.0, 2.0}) {
        b->setChecked(false);
        QPixmap up(b->size() * ratio);
        up.setDevicePixelRatio(ratio);
        b->render(&up);
        b->setChecked(true);
        QPixmap down(b->size() * ratio);
        down.setDevicePixelRatio(ratio);
        b->render(&down);
        const QImage released = up.toImage(), pressed = down.toImage();
        QVERIFY2(meanLightness(released) - meanLightness(pressed) > 30,
                 qPrintable(QStringLiteral("%1 against %2 at %3x")
                                .arg(meanLightness(released))
                                .arg(meanLightness(pressed))
                                .arg(ratio)));
        const QPoint topEdge(pressed.width() / 2, 0);
        QVERIFY(QColor(released.pixel(topEdge)).lightness() > 200);
        QVERIFY(QColor(pressed.pixel(topEdge)).lightness() < 150);
    }
}

// With the background off a hole shows the board's dark floor, never a free cell's face.
void BehaviourTest::holesAreHolesWithoutTheBackground()
{
    WindowFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("#.........");
    f.layBoard(rows);
    f.main().editSettings([](Settings& s) { s.background = false; });
    QWidget* board = child(f.main(), "board");
    const QImage hole = grabbed(board, f.cell(1, 1)->geometry());
    const QImage free = grabbed(board, f.cell(2, 1)->geometry());
    QVERIFY2(meanLightness(free) - meanLightness(hole) > 100,
             qPrintable(QStringLiteral("free %1, hole %2").arg(meanLightness(free)).arg(meanLightness(hole))));
}

// A hole shows the background picture at its place; under the balls it is never drawn.
void BehaviourTest::backgroundIsDrawnOnlyThroughHoles()
{
    WindowFixture f;
    QStringList rows = emptyRows();
    rows[0] = QStringLiteral("#.........");
    rows[2] = QStringLiteral("......#...");
    f.layBoard(rows);
    QWidget* board = child(f.main(), "board");
    auto* background = child<QLabel>(f.main(), "background");
    const QRect first = f.cell(1, 1)->geometry(), second = f.cell(7, 3)->geometry();
    QVERIFY(!background->isHidden());
    QCOMPARE(background->mask(), QRegion(first) + QRegion(second));
    const QImage picture = f.main().backgroundPicture().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.devicePixelRatio();
    const QImage hole = grabbed(board, second).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(hole, picture.copy(QRect(second.topLeft() * scale, second.size() * scale)));

    f.layBoard(emptyRows());
    QVERIFY(background->isHidden());
}

void BehaviourTest::dialogsAreCentredTheFirstTime_data()
{
    QTest::addColumn<QString>("opener");  // what opens it: a menu action, or a game's end
    QTest::newRow("help") << "helpAction";
    QTest::newRow("about") << "aboutAction";
    QTest::newRow("settings") << "settingsAction";
    QTest::newRow("statistics") << "";
}

// The frame's middle is the screen's middle at once, not only from the second showing on.
void BehaviourTest::dialogsAreCentredTheFirstTime()
{
    QFETCH(QString, opener);
    WindowFixture f;
    MainWindow& w = f.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QPoint centre, wanted;
    bool centred = false;
    const ModalAnswer answer([&](QWidget* dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        centred = QTest::qWaitFor(
            [&] {
            centre = dialog->frameGeometry().center();
            wanted = screenCentre(dialog);
            return (centre - wanted).manhattanLength() <= 1;
            },
            2000);
        dialog->close();
    });
    if (opener.isEmpty()) {
        f.edit([](GameState& s) { s.life = 1; });
        child<QToolButton>(w, "skipButton")->click();
    } else {
        child<QAction>(w, opener.toLatin1().constData())->trigger();
    }
    QVERIFY2(centred, qPrintable(QStringLiteral("centre %1,%2 against %3,%4")
                                     .arg(centre.x())
                                     .arg(centre.y())
                                     .arg(wanted.x())
                                     .arg(wanted.y())));
    w.hide();
}

QTEST_MAIN(BehaviourTest)
#include "tst_window_behaviour.moc"
