// Where the keyboard is, a player sees at a glance: every kind of control the windows have
// shows the focus mark, a dark line two pixels wide, while it has the focus, and none without.
// A multi-line text box shows one line of its frame only: that line is its mark, dark.
#include "WindowFixture.h"

#include "ui/FocusMarkStyle.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpDialog.h"
#include "ui/NameDialog.h"
#include "ui/SettingsDialog.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

// Whether the picture has a stretch of the mark's colour at least so many pixels thick and
// eight long, across or down.
bool showsFocusMark(const QImage& picture, int thickness)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb mark = FocusMarkColour.rgb();
    const auto marked = [&](int x, int y) {
        return x < image.width() && y < image.height()
               && reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] == mark;
    };
    const auto line = [&](int x, int y, int dx, int dy) {
        for (int i = 0; i < 8; ++i)
            for (int t = 0; t < thickness; ++t)
                if (!marked(x + i * dx + t * dy, y + i * dy + t * dx))
                    return false;
        return true;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (marked(x, y) && (line(x, y, 1, 0) || line(x, y, 0, 1)))
                return true;
    return false;
}

// Brings the page the control stands on to the front.
void showPageOf(QWidget* widget)
{
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
            pages->setCurrentWidget(page);
}

// The control as its window shows it.
QImage shown(QWidget* widget)
{
    QWidget* top = widget->window();
    return top->grab(QRect(widget->mapTo(top, QPoint()), widget->size())).toImage();
}

}  // namespace

class FocusMarksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlShowsItsFocus_data();
    void everyControlShowsItsFocus();
};

// As the game itself does before it makes a window.
void FocusMarksTest::initTestCase()
{
    QApplication::setStyle(new FocusMarkStyle);
}

void FocusMarksTest::everyControlShowsItsFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("thickness");
    QTest::newRow("a side button") << "main"
                                   << "newGameButton" << 2;
    QTest::newRow("a latched side button") << "main"
                                           << "soundButton" << 2;
    QTest::newRow("a tab") << "settings"
                           << "pages" << 2;
    QTest::newRow("a check box") << "settings"
                                 << "backgroundBox" << 2;
    QTest::newRow("a preview button") << "settings"
                                      << "stepSoundPreview" << 2;
    QTest::newRow("a low push button") << "settings"
                                       << "allSoundsButton" << 2;
    QTest::newRow("the default button") << "settings"
                                        << "okButton" << 2;
    QTest::newRow("a slider") << "settings"
                              << "giftRaritySlider" << 2;
    QTest::newRow("an edit box") << "name"
                                 << "nameEdit" << 2;
    QTest::newRow("the help text") << "help"
                                   << "text" << 1;
    QTest::newRow("a radio button") << "giftChoice"
                                    << "life3Choice" << 2;
    QTest::newRow("the hall of fame's table") << "hallOfFame"
                                              << "table" << 2;
    QTest::newRow("a narrow check box") << "hallOfFame"
                                        << "onTopBox" << 2;
}

void FocusMarksTest::everyControlShowsItsFocus()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, thickness);
    WindowFixture f;
    GameWindows& w = *f.windows;
    const QHash<QString, QWidget*> windows{{QStringLiteral("main"), &w.main()},
                                           {QStringLiteral("settings"), &w.settings()},
                                           {QStringLiteral("name"), &w.name()},
                                           {QStringLiteral("help"), &w.help()},
                                           {QStringLiteral("giftChoice"), &w.giftChoice()},
                                           {QStringLiteral("hallOfFame"), &w.hallOfFame()}};
    QWidget* top = windows.value(window);
    QWidget* widget = child(*top, qPrintable(control));
    if (auto* pages = qobject_cast<QTabWidget*>(widget))
        widget = pages->tabBar();
    showPageOf(widget);
    if (top == &w.hallOfFame())
        w.hallOfFame().showList();
    top->show();
    QVERIFY(QTest::qWaitForWindowExposed(top));

    // Away first: a control that shows the mark without the focus would pass unseen.
    QWidget* elsewhere = top == &w.main() ? child(w.main(), "board") : nullptr;
    if (elsewhere) {
        elsewhere->setFocus();
        QTRY_VERIFY(!widget->hasFocus());
        QVERIFY2(!showsFocusMark(shown(widget), 1), "a mark without the focus");
    }
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    QTRY_VERIFY2(showsFocusMark(shown(widget), thickness), "no focus mark");
    if (!elsewhere) {
        widget->clearFocus();
        QTRY_VERIFY(!showsFocusMark(shown(widget), 1));
    }
}

QTEST_MAIN(FocusMarksTest)
#include "tst_window_focusmarks.moc"
