// Every window set up from its stored layout, checked against the fixed
// geometry, texts and designed states the game relies on.

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>

#include "ui/Gauge.h"
#include "ui_AboutDialog.h"
#include "ui_GiftChoiceDialog.h"
#include "ui_HallOfFameWindow.h"
#include "ui_HelpDialog.h"
#include "ui_MainWindow.h"
#include "ui_NameDialog.h"
#include "ui_PrizeDialog.h"
#include "ui_SettingsDialog.h"
#include "ui_SplashWindow.h"
#include "ui_StatisticsDialog.h"

namespace {

// Checks the windows as their stored layouts alone make them, with none of the game's own window
// classes behind them. initTestCase fixes the font, builds each form on a bare top-level widget,
// shows it and keeps it in one map; the tests then share those windows, so it has to run first.
// Each test takes its rows from the matching _data slot and finds the window by name through
// window() and a control in it through control(). The rows hold the expected sizes, places,
// property values, tab pages and menu shortcuts, while two tests walk over whatever controls a
// window has.
template <class Form, class Top>
std::unique_ptr<QWidget> build()
{
    auto top = std::make_unique<Top>();
    // The form object holds only pointers to what setupUi creates. The controls belong to the top
    // widget, so the form may go at the end of this function; from then on they are found by
    // object name.
    Form form;
    form.setupUi(top.get());
    return top;
}

// A control "sized to its text" has only its position fixed.
QRect at(int x, int y)
{
    // The zero size is a mark: controlGeometry sees an empty size and compares the position alone,
    // since the width and height follow the font and the caption.
    return {x, y, 0, 0};
}

// The width a check box or radio button gives its caption, as the style lays it out.
int captionRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    // Takes over the widget's rectangle, state and font metrics. Without the rectangle the style
    // would have nothing to divide between the indicator and the caption.
    option.initFrom(button);
    option.text = button->text();
    // The two kinds have indicators of their own, so the style is asked for the matching part.
    // Whatever is not a radio button is measured as a check box, so callers must pass nothing
    // else; captionsFitTheirControls filters first.
    const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button).width();
}

// A caption as it shows: an access key's "&" is drawn as the line under the next letter.
QString shownCaption(const QAbstractButton* button)
{
    QString shown = button->text();
    // The pattern drops an "&" and keeps the character after it: "&Mindig felül" becomes "Mindig
    // felül", and "&&" becomes a single "&". Measuring the raw text would count a character that
    // is never drawn.
    return shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

}  // namespace

// The windows are built once and live as long as the test object, so a test that changes one
// changes it for those that run after it. Qt Test runs the slots in the order they are declared.
class TestLayout : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<QWidget>> windows_;

    // at() throws for a name that initTestCase did not store, where operator[] would add an empty
    // entry. The map keeps ownership of the widget.
    QWidget* window(const QString& name) const { return windows_.at(name).get(); }

    // Searches the whole tree below the window and gives null when no object has both the name and
    // the type. The window name is needed because names such as okButton and banner occur in
    // several windows. The default type also lets actions be found, which are not widgets.
    template <class T = QObject>
    T* control(const QString& windowName, const QString& name) const
    {
        return window(windowName)->findChild<T*>(name);
    }

    // The rows for the tests that look at a whole window. The names must be keys that initTestCase
    // stores, or window() throws; a new window has to be added in both places.
    static void addWindowRows()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"MainWindow", "HallOfFameWindow", "AboutDialog", "NameDialog", "SplashWindow",
                                 "StatisticsDialog", "HelpDialog", "GiftChoiceDialog", "PrizeDialog", "SettingsDialog"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    void initTestCase();

    void clientSize_data();
    void clientSize();

    void controlGeometry_data();
    void controlGeometry();

    // Qt Test pairs a test with its rows by the _data ending, so each test needs a slot of its own
    // even where the rows are shared.
    void everyControlInsideItsParent_data() { addWindowRows(); }
    void everyControlInsideItsParent();

    void captionsFitTheirControls_data() { addWindowRows(); }
    void captionsFitTheirControls();

    void picturesStandBesideTheirControls_data();
    void picturesStandBesideTheirControls();

    void designedState_data();
    void designedState();

    void settingsPages();

    void menuShortcuts_data();
    void menuShortcuts();
};

void TestLayout::initTestCase()
{
    // Caption widths depend on the font, so one face is set for the whole run, before any window
    // is built. A size in pixels, unlike one in points, does not change with the screen's
    // resolution.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    // The second type is the top widget the form is set up on, and it has to suit the form's
    // setupUi: the main window needs a QMainWindow for its menu bar and central widget, while the
    // splash window gets a plain QWidget.
    windows_["MainWindow"] = build<Ui::MainWindow, QMainWindow>();
    windows_["HallOfFameWindow"] = build<Ui::HallOfFameWindow, QDialog>();
    windows_["AboutDialog"] = build<Ui::AboutDialog, QDialog>();
    windows_["NameDialog"] = build<Ui::NameDialog, QDialog>();
    windows_["SplashWindow"] = build<Ui::SplashWindow, QWidget>();
    windows_["StatisticsDialog"] = build<Ui::StatisticsDialog, QDialog>();
    windows_["HelpDialog"] = build<Ui::HelpDialog, QDialog>();
    windows_["GiftChoiceDialog"] = build<Ui::GiftChoiceDialog, QDialog>();
    windows_["PrizeDialog"] = build<Ui::PrizeDialog, QDialog>();
    windows_["SettingsDialog"] = build<Ui::SettingsDialog, QDialog>();
    // The windows are shown and waited for here so that the tests read settled sizes and
    // visibility. If one does not appear, the check fails and Qt Test runs none of the tests.
    for (const auto& [name, widget] : windows_) {
        widget->show();
        QVERIFY2(QTest::qWaitForWindowExposed(widget.get()), qPrintable(name));
    }
}

void TestLayout::clientSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    // The game window's size is that of its central widget, without the menu bar above it.
    // Literals may stand in a QString column, as Qt Test turns them into strings.
    QTest::newRow("main") << "MainWindow" << QSize(595, 346);
    QTest::newRow("hall of fame") << "HallOfFameWindow" << QSize(506, 237);
    QTest::newRow("about") << "AboutDialog" << QSize(378, 374);
    QTest::newRow("name") << "NameDialog" << QSize(281, 136);
    QTest::newRow("splash") << "SplashWindow" << QSize(306, 119);
    QTest::newRow("statistics") << "StatisticsDialog" << QSize(252, 282);
    QTest::newRow("help") << "HelpDialog" << QSize(562, 400);
    QTest::newRow("choice") << "GiftChoiceDialog" << QSize(207, 278);
    QTest::newRow("prize") << "PrizeDialog" << QSize(195, 62);
    QTest::newRow("settings") << "SettingsDialog" << QSize(426, 291);
}

// The client area is fixed: it may neither grow nor shrink. The captions are checked on the
// windows the game makes (tst_window_startup).
void TestLayout::clientSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);

    // The fetched column hides the method of the same name, hence the this->.
    QWidget* top = this->window(window);
    QWidget* client = top;
    if (auto* main = qobject_cast<QMainWindow*>(top))
        client = main->centralWidget();
    // All three must agree: the right size with a looser minimum or maximum would still let the
    // window be resized.
    QCOMPARE(client->size(), size);
    QCOMPARE(client->minimumSize(), size);
    QCOMPARE(client->maximumSize(), size);
}

void TestLayout::controlGeometry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");

    // Geometry is relative to the named parent, not to the window. The tag joins window and
    // control, so that a failing okButton says whose it is.
    const auto row = [](const char* window, const char* name, const char* parent, const char* kind, QRect geometry) {
        QTest::addRow("%s %s", window, name) << window << name << parent << kind << geometry;
    };
    const char* main = "centralWidget";
    row("MainWindow", "board", main, "QFrame", {0, 0, 361, 321});
    // One pixel smaller each way than the board that holds it, 360 by 320 in 361 by 321.
    row("MainWindow", "background", "board", "QLabel", {0, 0, 360, 320});
    row("MainWindow", "banner", main, "QLabel", {368, 0, 105, 38});
    row("MainWindow", "bannerFrame", main, "QFrame", {368, 0, 105, 38});
    row("MainWindow", "scoreFrame", main, "QFrame", {368, 40, 105, 73});
    row("MainWindow", "recordGauge", main, "Gauge", {376, 48, 89, 17});
    row("MainWindow", "scoreLabel", main, "QLabel", {378, 68, 85, 29});
    row("MainWindow", "lastGainLabel", main, "QLabel", at(376, 96));
    row("MainWindow", "buttonsFrame", main, "QFrame", {480, 0, 113, 113});
    row("MainWindow", "hallOfFameButton", main, "SpeedButton", {488, 8, 97, 20});
    row("MainWindow", "soundButton", main, "SpeedButton", {488, 32, 97, 20});
    row("MainWindow", "newGameButton", main, "SpeedButton", {488, 64, 97, 20});
    row("MainWindow", "exitButton", main, "SpeedButton", {488, 88, 97, 20});
    row("MainWindow", "colourOrderFrame", main, "QFrame", {368, 120, 225, 89});
    row("MainWindow", "colourOrderLabel", main, "QLabel", at(376, 128));
    row("MainWindow", "colourOrderImage1", main, "QLabel", {376, 144, 25, 25});
    row("MainWindow", "colourOrderImage2", main, "QLabel", {416, 144, 25, 25});
    row("MainWindow", "colourOrderImage3", main, "QLabel", {456, 144, 25, 25});
    row("MainWindow", "colourOrderImage4", main, "QLabel", {496, 144, 25, 25});
    row("MainWindow", "colourOrderImage5", main, "QLabel", {536, 144, 25, 25});
    // The five pictures stand 40 pixels apart, from 376 to 536. The slider beneath runs from the
    // left edge of the first to the right edge of the last, 536 + 25 = 561, which makes its width
    // 185.
    row("MainWindow", "turnSlider", main, "QSlider", {376, 168, 185, 33});
    row("MainWindow", "skipButton", main, "QToolButton", {560, 176, 25, 25});
    row("MainWindow", "lifeFrame", main, "QFrame", {368, 216, 225, 49});
    row("MainWindow", "lifeLabel", main, "QLabel", at(376, 224));
    row("MainWindow", "lifeGauge", main, "Gauge", {376, 240, 209, 17});
    row("MainWindow", "freeCellsFrame", main, "QFrame", {368, 272, 225, 49});
    row("MainWindow", "freeCellsLabel", main, "QLabel", at(376, 280));
    row("MainWindow", "freeCellsGauge", main, "Gauge", {376, 296, 209, 17});
    // Ends exactly at the bottom of the client area, 327 + 19 = 346, and is as wide as it is, 595.
    // Moving the line down by one pixel would also fail everyControlInsideItsParent.
    row("MainWindow", "statusLine", main, "StatusLine", {0, 327, 595, 19});

    row("HallOfFameWindow", "table", "HallOfFameWindow", "QTableWidget", {0, 0, 505, 201});
    row("HallOfFameWindow", "onTopBox", "HallOfFameWindow", "CompactCheckBox", {8, 208, 73, 25});
    row("HallOfFameWindow", "okButton", "HallOfFameWindow", "QPushButton", {400, 208, 105, 25});

    row("AboutDialog", "backdrop", "AboutDialog", "QLabel", {8, 8, 361, 329});
    row("AboutDialog", "backdropFrame", "AboutDialog", "QFrame", {8, 8, 361, 329});
    row("AboutDialog", "icon", "AboutDialog", "QLabel", {20, 30, 33, 33});
    row("AboutDialog", "banner", "AboutDialog", "QLabel", {64, 16, 289, 65});
    row("AboutDialog", "copyrightLabel", "AboutDialog", "QLabel", at(56, 104));
    row("AboutDialog", "versionLabel", "AboutDialog", "QLabel", at(56, 120));
    row("AboutDialog", "soundOwnerLabel", "AboutDialog", "QLabel", at(56, 232));
    row("AboutDialog", "recommendLabel", "AboutDialog", "QLabel", at(56, 296));
    row("AboutDialog", "rule", "AboutDialog", "QFrame", {16, 264, 345, 2});
    row("AboutDialog", "jewel1", "AboutDialog", "QLabel", {8, 344, 17, 17});
    row("AboutDialog", "jewel3", "AboutDialog", "QLabel", {56, 344, 17, 17});
    row("AboutDialog", "jewel5", "AboutDialog", "QLabel", {104, 344, 17, 17});
    row("AboutDialog", "okButton", "AboutDialog", "QPushButton", {288, 344, 81, 25});

    row("NameDialog", "scoreLabel", "NameDialog", "QLabel", at(8, 8));
    row("NameDialog", "placeLabel", "NameDialog", "QLabel", at(8, 40));
    row("NameDialog", "promptLabel", "NameDialog", "QLabel", at(8, 56));
    row("NameDialog", "nameEdit", "NameDialog", "QLineEdit", {8, 72, 265, 25});
    row("NameDialog", "lengthLabel", "NameDialog", "QLabel", at(8, 104));
    row("NameDialog", "okButton", "NameDialog", "QPushButton", {200, 104, 73, 25});

    row("SplashWindow", "banner", "SplashWindow", "QLabel", {0, 0, 305, 105});
    // Lies over the banner, which covers the rows from 0 to 104. The bar below starts at 106, so
    // one row stays free between them.
    row("SplashWindow", "versionLabel", "SplashWindow", "QLabel", at(99, 64));
    row("SplashWindow", "progress", "SplashWindow", "SplashBar", {0, 106, 304, 12});

    row("StatisticsDialog", "titleLabel", "StatisticsDialog", "QLabel", at(32, 8));
    row("StatisticsDialog", "gameNumberLabel", "StatisticsDialog", "QLabel", at(80, 40));
    row("StatisticsDialog", "scoreCaption", "StatisticsDialog", "QLabel", at(16, 80));
    row("StatisticsDialog", "scoreLabel", "StatisticsDialog", "QLabel", at(176, 80));
    row("StatisticsDialog", "movesLabel", "StatisticsDialog", "QLabel", at(200, 120));
    row("StatisticsDialog", "holesLabel", "StatisticsDialog", "QLabel", at(145, 160));
    row("StatisticsDialog", "gameTimeLabel", "StatisticsDialog", "QLabel", at(152, 200));
    row("StatisticsDialog", "titleRule", "StatisticsDialog", "QFrame", {8, 72, 233, 2});
    row("StatisticsDialog", "gameTimeRule", "StatisticsDialog", "QFrame", {8, 232, 233, 2});
    row("StatisticsDialog", "okButton", "StatisticsDialog", "QPushButton", {88, 248, 81, 25});

    row("HelpDialog", "text", "HelpDialog", "QPlainTextEdit", {8, 8, 545, 337});
    row("HelpDialog", "okButton", "HelpDialog", "QPushButton", {176, 360, 193, 25});

    row("GiftChoiceDialog", "choices", "GiftChoiceDialog", "QGroupBox", {40, 8, 161, 233});
    // The choices sit inside the group box and the pictures beside it in the dialog, so their
    // numbers do not compare directly. With the box at (40, 8), this choice is at (48, 34) in the
    // dialog, next to a picture at (8, 30).
    row("GiftChoiceDialog", "clearHolesChoice", "choices", "QRadioButton", at(8, 26));
    row("GiftChoiceDialog", "pointsChoice", "choices", "QRadioButton", at(8, 200));
    row("GiftChoiceDialog", "clearHolesPicture", "GiftChoiceDialog", "QLabel", {8, 30, 25, 25});
    row("GiftChoiceDialog", "life3Picture", "GiftChoiceDialog", "QLabel", {8, 74, 25, 25});
    row("GiftChoiceDialog", "life5Picture", "GiftChoiceDialog", "QLabel", {8, 116, 25, 25});
    row("GiftChoiceDialog", "tenHolesPicture", "GiftChoiceDialog", "QLabel", {8, 160, 25, 25});
    row("GiftChoiceDialog", "pointsPicture", "GiftChoiceDialog", "QLabel", {8, 204, 25, 25});
    row("GiftChoiceDialog", "okButton", "GiftChoiceDialog", "QPushButton", {8, 248, 193, 25});

    row("PrizeDialog", "prizePicture", "PrizeDialog", "QLabel", {8, 8, 25, 25});
    row("PrizeDialog", "prizeText", "PrizeDialog", "QLabel", at(8, 40));
    row("PrizeDialog", "okButton", "PrizeDialog", "QPushButton", {40, 8, 153, 25});

    // The controls below have a page of this widget as their parent, so their positions count from
    // the page's corner and do not move with the tab bar.
    row("SettingsDialog", "pages", "SettingsDialog", "QTabWidget", {0, 0, 425, 241});
    row("SettingsDialog", "backgroundBox", "generalPage", "QCheckBox", at(32, 64));
    row("SettingsDialog", "blinkWarningBox", "generalPage", "QCheckBox", at(32, 136));
    row("SettingsDialog", "statusBarBox", "generalPage", "QCheckBox", at(32, 160));
    row("SettingsDialog", "previewFrame", "generalPage", "QFrame", {240, 32, 169, 161});
    // Fills the frame around it but for a border of one pixel: 240 + 1 = 241 on the left, and 169
    // - 2 = 167 in width.
    row("SettingsDialog", "backgroundPreview", "generalPage", "QLabel", {241, 33, 167, 159});
    row("SettingsDialog", "stepSoundBox", "soundPage", "QCheckBox", at(56, 40));
    row("SettingsDialog", "badGiftSoundBox", "soundPage", "QCheckBox", at(56, 184));
    // The button covers the columns from 32 to 48 and its check box starts at 56, both at the same
    // height. picturesStandBesideTheirControls checks the pairs as they end up on the screen.
    row("SettingsDialog", "stepSoundPreview", "soundPage", "QToolButton", {32, 40, 17, 17});
    row("SettingsDialog", "badGiftSoundPreview", "soundPage", "QToolButton", {32, 184, 17, 17});
    row("SettingsDialog", "soundNoteFrame", "soundPage", "QFrame", {240, 40, 169, 81});
    row("SettingsDialog", "invertSoundsButton", "soundPage", "QPushButton", {288, 136, 121, 17});
    row("SettingsDialog", "allSoundsButton", "soundPage", "QPushButton", {288, 160, 121, 17});
    row("SettingsDialog", "noSoundsButton", "soundPage", "QPushButton", {288, 184, 121, 17});
    row("SettingsDialog", "giftRarityFrame", "giftsPage", "QFrame", {32, 48, 377, 33});
    row("SettingsDialog", "oftenLabel", "giftsPage", "QLabel", at(48, 56));
    row("SettingsDialog", "giftRaritySlider", "giftsPage", "QSlider", {96, 56, 217, 17});
    row("SettingsDialog", "rarelyLabel", "giftsPage", "QLabel", at(320, 56));
    row("SettingsDialog", "choiceGiftPicture", "giftsPage", "QLabel", at(30, 124));
    row("SettingsDialog", "noChoiceGiftBox", "giftsPage", "QCheckBox", at(64, 128));
    row("SettingsDialog", "cratePicture", "giftsPage", "QLabel", at(30, 156));
    row("SettingsDialog", "noCrateBox", "giftsPage", "QCheckBox", at(64, 160));
    row("SettingsDialog", "banner", "SettingsDialog", "QLabel", {0, 248, 201, 41});
    row("SettingsDialog", "defaultsButton", "SettingsDialog", "QPushButton", {208, 248, 113, 41});
    row("SettingsDialog", "okButton", "SettingsDialog", "QPushButton", {328, 248, 97, 41});
}

void TestLayout::controlGeometry()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);

    auto* widget = control<QWidget>(window, name);
    QVERIFY(widget);
    // The class name has to match exactly. The search for a QWidget would also accept a plain
    // QLabel where the layout should have a Gauge.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // An empty size comes from at(), for controls sized to their text; the others are compared
    // whole.
    if (geometry.size().isEmpty())
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
}

void TestLayout::everyControlInsideItsParent()
{
    QFETCH(QString, window);
    const QWidget* top = this->window(window);
    for (const QWidget* widget : top->findChildren<QWidget*>()) {
        // Leaves out separate windows such as popup menus, hidden controls, and the unnamed or qt_
        // widgets that Qt makes for itself. Visibility is asked relative to the window, so
        // controls on a tab page that is not in front are passed over too.
        if (widget->isWindow() || !widget->isVisibleTo(top) || widget->objectName().isEmpty()
            || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The parent's rectangle starts at (0, 0), the same system in which the child's geometry
        // is given. A shared edge still counts as inside.
        const QRect room = widget->parentWidget()->rect();
        QVERIFY2(room.contains(widget->geometry()),
                 qPrintable(QStringLiteral("%1 %2 lies outside %3 %4")
                                .arg(widget->objectName())
                                .arg(QVariant(widget->geometry()).toString(), widget->parentWidget()->objectName())
                                .arg(QVariant(room).toString())));
    }
}

// Fixed geometry means a caption that does not fit is cut off silently.
void TestLayout::captionsFitTheirControls()
{
    QFETCH(QString, window);
    for (const QLabel* label : this->window(window)->findChildren<QLabel*>()) {
        // A label that shows a picture has no text and is skipped, and so is one whose text is
        // empty in the layout, such as prizeText.
        if (label->text().isEmpty())
            continue;
        // Height counts as well as width, since a text of several lines can be cut off at the
        // bottom. Nothing is filtered by visibility, so labels on the rear tab pages are measured
        // too.
        const QSize needed = label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(label->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
    }
    for (const QAbstractButton* box : this->window(window)->findChildren<QAbstractButton*>()) {
        // Push buttons and tool buttons are passed over: captionRoom knows only the two kinds with
        // an indicator beside the caption.
        if (!qobject_cast<const QCheckBox*>(box) && !qobject_cast<const QRadioButton*>(box))
            continue;
        // Only the width is compared, against what the indicator leaves free. The box's own width
        // would be too generous: the 73 pixels of onTopBox hold the indicator as well.
        const int needed = box->fontMetrics().horizontalAdvance(shownCaption(box));
        QVERIFY2(needed <= captionRoom(box),
                 qPrintable(
                     QStringLiteral("%1 needs %2, has %3").arg(box->objectName()).arg(needed).arg(captionRoom(box))));
    }
}

void TestLayout::picturesStandBesideTheirControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    const auto row = [](const char* window, const char* left, const char* right) {
        // The tag names the control on the right, which is the one the picture belongs to.
        QTest::addRow("%s %s", window, right) << window << left << right;
    };
    row("GiftChoiceDialog", "clearHolesPicture", "clearHolesChoice");
    row("GiftChoiceDialog", "life3Picture", "life3Choice");
    row("GiftChoiceDialog", "life5Picture", "life5Choice");
    row("GiftChoiceDialog", "tenHolesPicture", "tenHolesChoice");
    row("GiftChoiceDialog", "pointsPicture", "pointsChoice");
    row("SettingsDialog", "stepSoundPreview", "stepSoundBox");
    row("SettingsDialog", "jumpSoundPreview", "jumpSoundBox");
    row("SettingsDialog", "hallOfFameSoundPreview", "hallOfFameSoundBox");
    row("SettingsDialog", "skipSoundPreview", "skipSoundBox");
    row("SettingsDialog", "giftArrivalSoundPreview", "giftArrivalSoundBox");
    row("SettingsDialog", "goodGiftSoundPreview", "goodGiftSoundBox");
    row("SettingsDialog", "badGiftSoundPreview", "badGiftSoundBox");
    row("SettingsDialog", "choiceGiftPicture", "noChoiceGiftBox");
    row("SettingsDialog", "cratePicture", "noCrateBox");
}

// Each picture or preview button shares a line with the control it belongs to.
void TestLayout::picturesStandBesideTheirControls()
{
    QFETCH(QString, window);
    QFETCH(QString, left);
    QFETCH(QString, right);

    const QWidget* top = this->window(window);
    // Brings both widgets into the window's coordinates. They may have different parents:
    // clearHolesChoice is at (8, 26) in its group box but at (48, 34) in the dialog, and comparing
    // the raw positions would put it on top of its picture.
    const auto placed = [top](const QWidget* widget) { return QRect(widget->mapTo(top, QPoint()), widget->size()); };
    const QRect picture = placed(control<QWidget>(window, left));
    const QRect item = placed(control<QWidget>(window, right));
    // right() is the last column inside the rectangle: 8 + 25 - 1 = 32 for clearHolesPicture,
    // which is less than 48. A picture that touched its control's first column would fail.
    QVERIFY(picture.right() < item.left());
    // The heights differ and center() works in whole pixels, so the centres may be two pixels
    // apart. clearHolesPicture covers the rows from 30 to 54 and centres on 42; its choice may
    // centre anywhere from 40 to 44.
    QVERIFY2(qAbs(picture.center().y() - item.center().y()) <= 2,
             qPrintable(QStringLiteral("centres at %1 and %2").arg(picture.center().y()).arg(item.center().y())));
}

void TestLayout::designedState_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // Takes a QVariant so that one table can hold texts, numbers, flags and colours. A literal
    // becomes a QString, read as UTF-8, which keeps the accented letters whole.
    const auto row = [](const char* window, const char* name, const char* property, const QVariant& value) {
        QTest::addRow("%s %s %s", window, name, property) << window << name << QByteArray(property) << value;
    };
    // Button texts are compared as stored, with the "&" that marks the access key.
    row("MainWindow", "hallOfFameButton", "text", "&Legjobbak");
    row("MainWindow", "hallOfFameButton", "checkable", true);
    row("MainWindow", "soundButton", "text", "&Hang");
    row("MainWindow", "soundButton", "checkable", true);
    row("MainWindow", "soundButton", "checked", true);
    row("MainWindow", "newGameButton", "text", "Új &játék");
    row("MainWindow", "newGameButton", "checkable", false);
    row("MainWindow", "exitButton", "text", "&Kilépés");
    row("MainWindow", "exitButton", "checkable", true);
    row("MainWindow", "exitButton", "checked", false);
    row("MainWindow", "skipButton", "toolTip", "Következő színre lépés");
    // Enums go through fromValue so that the expected value has the same type as the one the
    // property gives back.
    row("MainWindow", "skipButton", "focusPolicy", QVariant::fromValue(Qt::NoFocus));
    row("MainWindow", "scoreLabel", "text", "000000");
    row("MainWindow", "lastGainLabel", "text", "+0");
    row("MainWindow", "colourOrderLabel", "text", "Színsorrend");
    row("MainWindow", "lifeLabel", "text", "Életerő");
    row("MainWindow", "freeCellsLabel", "text", "Elérhető mezők: 75 db.");
    // The slider cannot be moved by hand. Its range from 1 to 5, with a tick at each step, matches
    // the five pictures of the colour order above it.
    row("MainWindow", "turnSlider", "enabled", false);
    row("MainWindow", "turnSlider", "minimum", 1);
    row("MainWindow", "turnSlider", "maximum", 5);
    row("MainWindow", "turnSlider", "value", 1);
    row("MainWindow", "turnSlider", "tickPosition", QVariant::fromValue(QSlider::TicksAbove));
    row("MainWindow", "turnSlider", "tickInterval", 1);
    row("MainWindow", "recordGauge", "progress", 0);
    row("MainWindow", "lifeGauge", "progress", 0);
    // Agrees with the 75 in the text of freeCellsLabel; change the two together.
    row("MainWindow", "freeCellsGauge", "progress", 75);
    row("MainWindow", "freeCellsGauge", "barColour", QColor(Qt::black));
    row("MainWindow", "freeCellsGauge", "backColour", QColor(Qt::white));
    // An action, not a widget. The row works because designedState looks its object up as a plain
    // QObject.
    row("MainWindow", "redrawColourOrderAction", "text", "Színskála frissítése");

    // The property holds a set of flags, so the single flag is wrapped in the set's type before it
    // goes into the variant. The alignment of gameTimeLabel needs the same.
    row("HallOfFameWindow", "table", "editTriggers",
        QVariant::fromValue(QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers)));
    row("HallOfFameWindow", "table", "selectionMode", QVariant::fromValue(QAbstractItemView::NoSelection));
    row("HallOfFameWindow", "table", "verticalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOff));
    row("HallOfFameWindow", "table", "horizontalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOff));
    row("HallOfFameWindow", "onTopBox", "text", "&Mindig felül");
    row("HallOfFameWindow", "onTopBox", "checked", false);
    row("HallOfFameWindow", "okButton", "default", true);

    row("AboutDialog", "thanksLabel", "text", "Köszönöm, hogy használja programomat!");
    row("AboutDialog", "recommendLabel", "text", "Ajánlja barátainak, ismerőseinek is!");
    row("AboutDialog", "backdrop", "scaledContents", false);
    row("AboutDialog", "banner", "scaledContents", false);

    row("NameDialog", "scoreLabel", "text", "0");
    row("NameDialog", "promptLabel", "text", "Írja be a nevét! (Max. 25 karakter)");
    row("NameDialog", "lengthLabel", "text", "0/25");
    row("NameDialog", "okButton", "text", "OK");
    row("NameDialog", "okButton", "default", true);

    row("SplashWindow", "versionLabel", "text", "3.2-es magyar változat");
    row("SplashWindow", "banner", "scaledContents", true);
    row("SplashWindow", "progress", "minimum", 0);
    // Eight steps from an empty bar, which shows no percentage.
    row("SplashWindow", "progress", "maximum", 8);
    row("SplashWindow", "progress", "value", 0);
    row("SplashWindow", "progress", "textVisible", false);

    row("StatisticsDialog", "titleLabel", "text", "STATISZTIKA");
    row("StatisticsDialog", "gameNumberLabel", "text", "A 000.játékról");
    row("StatisticsDialog", "scoreLabel", "text", "00000");
    row("StatisticsDialog", "holesLabel", "text", "000 / 000");
    row("StatisticsDialog", "gameTimeLabel", "text", "00:00:00");
    row("StatisticsDialog", "gameTimeLabel", "alignment",
        QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignTop)));
    row("StatisticsDialog", "okButton", "default", true);

    row("HelpDialog", "text", "readOnly", true);
    row("HelpDialog", "text", "verticalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOn));
    row("HelpDialog", "okButton", "default", true);

    // The space in front and the two behind belong to the title and are compared too.
    row("GiftChoiceDialog", "choices", "title", " Válassz kedvedre!  ");
    row("GiftChoiceDialog", "clearHolesChoice", "text", "Minden lyuk eltüntetése");
    // Radio buttons exclude one another, so this choice being on means the others in the group
    // start off; the row for life3Choice tests one of them.
    row("GiftChoiceDialog", "clearHolesChoice", "checked", true);
    row("GiftChoiceDialog", "life3Choice", "text", "+3 életerő-százalék");
    row("GiftChoiceDialog", "life3Choice", "checked", false);
    row("GiftChoiceDialog", "life5Choice", "text", "+5 életerő-százalék");
    row("GiftChoiceDialog", "tenHolesChoice", "text", "+10 lyuk");
    row("GiftChoiceDialog", "pointsChoice", "text", "5000 pont jutalom");
    row("GiftChoiceDialog", "okButton", "default", true);

    row("PrizeDialog", "prizeText", "text", "");
    row("PrizeDialog", "okButton", "default", true);

    row("SettingsDialog", "backgroundBox", "checked", true);
    row("SettingsDialog", "hallOfFameOnTopBox", "checked", false);
    row("SettingsDialog", "soundEffectsBox", "checked", true);
    row("SettingsDialog", "blinkWarningBox", "checked", true);
    row("SettingsDialog", "statusBarBox", "checked", true);
    row("SettingsDialog", "hallOfFameOnTopBox", "text", "Legjobbak listája mindig felül");
    row("SettingsDialog", "blinkWarningBox", "text", "Villogva figyelmeztet, ha kevés az élet");
    // All seven sound boxes start on. The loop gives each a row of its own, so a failure names the
    // box.
    for (const char* box : {"stepSoundBox", "jumpSoundBox", "hallOfFameSoundBox", "skipSoundBox", "giftArrivalSoundBox",
                            "goodGiftSoundBox", "badGiftSoundBox"})
        row("SettingsDialog", box, "checked", true);
    row("SettingsDialog", "hallOfFameSoundBox", "text", "Feljutás a legjobbak listájára");
    row("SettingsDialog", "badGiftSoundBox", "text", "Kedvezőtlen ajándék felvétele");
    row("SettingsDialog", "noChoiceGiftBox", "checked", false);
    row("SettingsDialog", "noChoiceGiftBox", "text", "Ne érkezzen soha kiválasztható ajándék");
    row("SettingsDialog", "noCrateBox", "checked", false);
    row("SettingsDialog", "noCrateBox", "text", "Ne érkezzen soha láda");
    // Runs from 3 to 10 and starts at its lowest value, with a tick for each of the eight
    // positions.
    row("SettingsDialog", "giftRaritySlider", "minimum", 3);
    row("SettingsDialog", "giftRaritySlider", "maximum", 10);
    row("SettingsDialog", "giftRaritySlider", "value", 3);
    row("SettingsDialog", "giftRaritySlider", "tickPosition", QVariant::fromValue(QSlider::TicksBelow));
    row("SettingsDialog", "giftRaritySlider", "tickInterval", 1);
    row("SettingsDialog", "invertSoundsButton", "text", "Ellentétes kijelölés");
    row("SettingsDialog", "allSoundsButton", "text", "Mindet kijelöli");
    row("SettingsDialog", "noSoundsButton", "text", "Egyik sem kell");
    row("SettingsDialog", "backgroundPreview", "scaledContents", true);
    row("SettingsDialog", "defaultsButton", "text", "Alapértelmezés");
    row("SettingsDialog", "defaultsButton", "toolTip", "Visszaállítja az alapértelmezést");
    row("SettingsDialog", "okButton", "text", "OK");
    row("SettingsDialog", "okButton", "toolTip", "Elmenti a beállításokat");
    row("SettingsDialog", "okButton", "default", true);
}

void TestLayout::designedState()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    const QObject* object = control(window, name);
    // Stops here if no object has the name; the next line would otherwise read through a null
    // pointer.
    QVERIFY(object);
    // A property the object does not have comes back as an invalid variant, so a misspelt name in
    // a row fails instead of passing unnoticed.
    QCOMPARE(object->property(property.constData()), value);
}

void TestLayout::settingsPages()
{
    const auto* pages = control<QTabWidget>("SettingsDialog", "pages");
    QVERIFY(pages);
    // Checked before the loop, which takes three pages for granted: widget(i) gives null past the
    // last page.
    QCOMPARE(pages->count(), 3);
    // The page in front also decides which settings everyControlInsideItsParent sees, as it skips
    // hidden ones.
    QCOMPARE(pages->currentIndex(), 0);
    // Object name and tab title of each page, in tab order. The titles have accented letters and
    // are therefore read as UTF-8; the names are plain ASCII.
    const std::pair<const char*, const char*> expected[] = {{"generalPage", "Általános"},
                                                            {"soundPage", "Hang"},
                                                            {"giftsPage", "Ajándékok"}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pages->widget(i)->objectName(), QString::fromLatin1(expected[i].first));
        QCOMPARE(pages->tabText(i), QString::fromUtf8(expected[i].second));
    }
}

void TestLayout::menuShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new game") << "newGameAction"
                              << "fileMenu"
                              << "Új &játék kezdése" << QKeySequence(Qt::Key_F2);
    QTest::newRow("exit") << "exitAction"
                          << "fileMenu"
                          << "&Kilépés" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    // Sits in the menu bar itself and not in a menu. Its empty key sequence says that it must have
    // no shortcut.
    QTest::newRow("settings") << "settingsAction"
                              << "menuBar"
                              << "&Beállítások" << QKeySequence();
    QTest::newRow("help") << "helpAction"
                          << "helpMenu"
                          << "&Súgó" << QKeySequence(Qt::Key_F1);
    QTest::newRow("about") << "aboutAction"
                           << "helpMenu"
                           << "&Névjegy" << QKeySequence(Qt::Key_F10);
}

// The keys must work from the game window itself, with no menu open.
void TestLayout::menuShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);

    auto* main = qobject_cast<QMainWindow*>(window("MainWindow"));
    QCOMPARE(main->menuBar()->objectName(), QStringLiteral("menuBar"));
    auto* item = control<QAction>("MainWindow", action);
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
    // Looked up as a QWidget because the column may name a menu or the menu bar, and both keep
    // their entries in actions().
    QVERIFY(control<QWidget>("MainWindow", menu)->actions().contains(item));
    // With no shortcut there is no key to press; text, place and the missing shortcut have been
    // checked by now.
    if (shortcut.isEmpty())
        return;

    // A shortcut of this kind answers only in the active window, and initTestCase has left ten
    // windows open. Without the wait the keys could be sent before the game window is active, and
    // nothing would be triggered.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // The spy has to be listening before the keys are sent. The key events are delivered within
    // the call, so the count can be read straight after it.
    QSignalSpy triggered(item, &QAction::triggered);
    QTest::keySequence(main, shortcut);
    // Exactly once: if two actions shared the key, Qt would find it ambiguous and trigger neither,
    // leaving the count at 0.
    QCOMPARE(triggered.count(), 1);
}

// Widgets need a full QApplication, which this macro creates before the test object runs.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
