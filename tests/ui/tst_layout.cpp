// Every window set up from its stored layout, checked against the fixed
// geometry, texts and designed states the game relies on.

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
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

#include "ui/TGauge.h"
#include "ui_uAbout.h"
#include "ui_uGenerate.h"
#include "ui_uHall.h"
#include "ui_uHelp.h"
#include "ui_uMain.h"
#include "ui_uName.h"
#include "ui_uOptions.h"
#include "ui_uSelect.h"
#include "ui_uSplash.h"
#include "ui_uStat.h"

namespace {

template <class Form, class Top>
std::unique_ptr<QWidget> build() {
    auto top = std::make_unique<Top>();
    Form form;
    form.setupUi(top.get());
    return top;
}

// A control "sized to its text" has only its position fixed.
QRect at(int x, int y) { return {x, y, 0, 0}; }

// The width a check box or radio button gives its caption, as the style lays it out.
int captionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button).width();
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<QWidget>> windows_;

    QWidget* window(const QString& name) const { return windows_.at(name).get(); }

    template <class T = QObject>
    T* control(const QString& windowName, const QString& name) const {
        return window(windowName)->findChild<T*>(name);
    }

    static void addWindowRows() {
        QTest::addColumn<QString>("window");
        for (const char* name :
             {"TForm1", "TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm7", "TForm8", "TForm9", "TForm10"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private slots:
    void initTestCase();

    void clientSizeAndCaption_data();
    void clientSizeAndCaption();

    void controlGeometry_data();
    void controlGeometry();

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

    void screenshots_data() { addWindowRows(); }
    void screenshots();
};

void TestLayout::initTestCase() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    windows_["TForm1"] = build<Ui::TForm1, QMainWindow>();
    windows_["TForm2"] = build<Ui::TForm2, QDialog>();
    windows_["TForm3"] = build<Ui::TForm3, QDialog>();
    windows_["TForm4"] = build<Ui::TForm4, QDialog>();
    windows_["TForm5"] = build<Ui::TForm5, QWidget>();
    windows_["TForm6"] = build<Ui::TForm6, QDialog>();
    windows_["TForm7"] = build<Ui::TForm7, QDialog>();
    windows_["TForm8"] = build<Ui::TForm8, QDialog>();
    windows_["TForm9"] = build<Ui::TForm9, QDialog>();
    windows_["TForm10"] = build<Ui::TForm10, QDialog>();
    for (const auto& [name, widget] : windows_) {
        widget->show();
        QVERIFY2(QTest::qWaitForWindowExposed(widget.get()), qPrintable(name));
    }
}

void TestLayout::clientSizeAndCaption_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main") << "TForm1" << QSize(595, 346) << "Bimbula 3.0";
    QTest::newRow("hall of fame") << "TForm2" << QSize(506, 237) << "Akik a legjobban begolyóztak";
    QTest::newRow("about") << "TForm3" << QSize(378, 374) << "Névjegy";
    QTest::newRow("name") << "TForm4" << QSize(281, 136) << "Gratula";
    QTest::newRow("splash") << "TForm5" << QSize(306, 119) << "";
    QTest::newRow("statistics") << "TForm6" << QSize(252, 282) << "Statisztika";
    QTest::newRow("help") << "TForm7" << QSize(562, 400) << "Bimbula súgó - Gyors információk mindegykinek";
    QTest::newRow("choice") << "TForm8" << QSize(207, 278) << "Ajándékok...";
    QTest::newRow("prize") << "TForm9" << QSize(195, 62) << "A nyeremény";
    QTest::newRow("settings") << "TForm10" << QSize(426, 291) << "Beállítások";
}

// The client area is fixed: it may neither grow nor shrink.
void TestLayout::clientSizeAndCaption() {
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(QString, caption);

    QWidget* top = this->window(window);
    QWidget* client = top;
    if (auto* main = qobject_cast<QMainWindow*>(top))
        client = main->centralWidget();
    QCOMPARE(client->size(), size);
    QCOMPARE(client->minimumSize(), size);
    QCOMPARE(client->maximumSize(), size);
    QCOMPARE(top->windowTitle(), caption);
}

void TestLayout::controlGeometry_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");

    const auto row = [](const char* window, const char* name, const char* parent, const char* kind, QRect geometry) {
        QTest::addRow("%s %s", window, name) << window << name << parent << kind << geometry;
    };
    const char* main = "centralwidget";
    row("TForm1", "Panel1", main, "QFrame", {0, 0, 361, 321});
    row("TForm1", "Image1", "Panel1", "QLabel", {0, 0, 360, 320});
    row("TForm1", "Image2", main, "QLabel", {368, 0, 105, 38});
    row("TForm1", "Bevel5", main, "QFrame", {368, 0, 105, 38});
    row("TForm1", "Bevel4", main, "QFrame", {368, 40, 105, 73});
    row("TForm1", "RecScorePointer", main, "TGauge", {376, 48, 89, 17});
    row("TForm1", "lblScore", main, "QLabel", {378, 68, 85, 29});
    row("TForm1", "pluslabel", main, "QLabel", at(376, 96));
    row("TForm1", "Bevel6", main, "QFrame", {480, 0, 113, 113});
    row("TForm1", "bntHall", main, "QToolButton", {488, 8, 97, 20});
    row("TForm1", "btnSound", main, "QToolButton", {488, 32, 97, 20});
    row("TForm1", "BitBtn1", main, "QToolButton", {488, 64, 97, 20});
    row("TForm1", "SpeedButton1", main, "QToolButton", {488, 88, 97, 20});
    row("TForm1", "Bevel3", main, "QFrame", {368, 120, 225, 89});
    row("TForm1", "Label3", main, "QLabel", at(376, 128));
    row("TForm1", "color1", main, "QLabel", {376, 144, 25, 25});
    row("TForm1", "color2", main, "QLabel", {416, 144, 25, 25});
    row("TForm1", "color3", main, "QLabel", {456, 144, 25, 25});
    row("TForm1", "color4", main, "QLabel", {496, 144, 25, 25});
    row("TForm1", "color5", main, "QLabel", {536, 144, 25, 25});
    row("TForm1", "TrackBar1", main, "QSlider", {376, 168, 185, 33});
    row("TForm1", "BitBtn3", main, "QToolButton", {560, 176, 25, 25});
    row("TForm1", "Bevel1", main, "QFrame", {368, 216, 225, 49});
    row("TForm1", "Label2", main, "QLabel", at(376, 224));
    row("TForm1", "LifeMeter", main, "TGauge", {376, 240, 209, 17});
    row("TForm1", "Bevel2", main, "QFrame", {368, 272, 225, 49});
    row("TForm1", "Label1", main, "QLabel", at(376, 280));
    row("TForm1", "Gauge1", main, "TGauge", {376, 296, 209, 17});
    row("TForm1", "StatusBar1", main, "StatusLine", {0, 327, 595, 19});

    row("TForm2", "StringGrid1", "TForm2", "QTableWidget", {0, 0, 505, 201});
    row("TForm2", "CheckBox1", "TForm2", "QCheckBox", {8, 208, 90, 25});
    row("TForm2", "BitBtn1", "TForm2", "QPushButton", {400, 208, 105, 25});

    row("TForm3", "Image2", "TForm3", "QLabel", {8, 8, 361, 329});
    row("TForm3", "Bevel1", "TForm3", "QFrame", {8, 8, 361, 329});
    row("TForm3", "Image1", "TForm3", "QLabel", {20, 30, 33, 33});
    row("TForm3", "Image8", "TForm3", "QLabel", {64, 16, 289, 65});
    row("TForm3", "lblCopyright", "TForm3", "QLabel", at(56, 104));
    row("TForm3", "lblVersion", "TForm3", "QLabel", at(56, 120));
    row("TForm3", "lblSoundOwner", "TForm3", "QLabel", at(56, 232));
    row("TForm3", "lblRecommend", "TForm3", "QLabel", at(56, 296));
    row("TForm3", "Bevel3", "TForm3", "QFrame", {16, 264, 345, 2});
    row("TForm3", "Image3", "TForm3", "QLabel", {8, 344, 17, 17});
    row("TForm3", "Image5", "TForm3", "QLabel", {56, 344, 17, 17});
    row("TForm3", "Image7", "TForm3", "QLabel", {104, 344, 17, 17});
    row("TForm3", "BitBtn1", "TForm3", "QPushButton", {288, 344, 81, 25});

    row("TForm4", "lblScore", "TForm4", "QLabel", at(8, 8));
    row("TForm4", "Label1", "TForm4", "QLabel", at(8, 40));
    row("TForm4", "Label2", "TForm4", "QLabel", at(8, 56));
    row("TForm4", "Edit1", "TForm4", "QLineEdit", {8, 72, 265, 25});
    row("TForm4", "lblPos", "TForm4", "QLabel", at(8, 104));
    row("TForm4", "BitBtn1", "TForm4", "QPushButton", {200, 104, 73, 25});

    row("TForm5", "Image1", "TForm5", "QLabel", {0, 0, 305, 105});
    row("TForm5", "Label2", "TForm5", "QLabel", at(99, 64));
    row("TForm5", "Pb", "TForm5", "QProgressBar", {0, 106, 304, 12});

    row("TForm6", "Label4", "TForm6", "QLabel", at(32, 8));
    row("TForm6", "lblJatexam", "TForm6", "QLabel", at(80, 40));
    row("TForm6", "Label1", "TForm6", "QLabel", at(16, 80));
    row("TForm6", "lblScore", "TForm6", "QLabel", at(176, 80));
    row("TForm6", "lblSteps", "TForm6", "QLabel", at(200, 120));
    row("TForm6", "lblblackholes", "TForm6", "QLabel", at(145, 160));
    row("TForm6", "lblgametime", "TForm6", "QLabel", at(152, 200));
    row("TForm6", "ruleTitle", "TForm6", "QFrame", {8, 72, 233, 2});
    row("TForm6", "ruleTime", "TForm6", "QFrame", {8, 232, 233, 2});
    row("TForm6", "BitBtn1", "TForm6", "QPushButton", {88, 248, 81, 25});

    row("TForm7", "RichEdit1", "TForm7", "QPlainTextEdit", {8, 8, 545, 337});
    row("TForm7", "BitBtn1", "TForm7", "QPushButton", {176, 360, 193, 25});

    row("TForm8", "RadioGroup1", "TForm8", "QGroupBox", {40, 8, 161, 233});
    row("TForm8", "RadioButton1", "RadioGroup1", "QRadioButton", at(8, 26));
    row("TForm8", "RadioButton5", "RadioGroup1", "QRadioButton", at(8, 200));
    row("TForm8", "Image1", "TForm8", "QLabel", {8, 30, 25, 25});
    row("TForm8", "Image2", "TForm8", "QLabel", {8, 74, 25, 25});
    row("TForm8", "Image3", "TForm8", "QLabel", {8, 116, 25, 25});
    row("TForm8", "Image5", "TForm8", "QLabel", {8, 160, 25, 25});
    row("TForm8", "Image4", "TForm8", "QLabel", {8, 204, 25, 25});
    row("TForm8", "BitBtn1", "TForm8", "QPushButton", {8, 248, 193, 25});

    row("TForm9", "Image1", "TForm9", "QLabel", {8, 8, 25, 25});
    row("TForm9", "Label1", "TForm9", "QLabel", at(8, 40));
    row("TForm9", "BitBtn1", "TForm9", "QPushButton", {40, 8, 153, 25});

    row("TForm10", "PageControl1", "TForm10", "QTabWidget", {0, 0, 425, 241});
    row("TForm10", "CheckBox1", "TabSheet1", "QCheckBox", at(32, 64));
    row("TForm10", "CheckBox4", "TabSheet1", "QCheckBox", at(32, 136));
    row("TForm10", "CheckBox5", "TabSheet1", "QCheckBox", at(32, 160));
    row("TForm10", "bvlPreview", "TabSheet1", "QFrame", {240, 32, 169, 161});
    row("TForm10", "Image4", "TabSheet1", "QLabel", {241, 33, 167, 159});
    row("TForm10", "hlepes", "TabSheet2", "QCheckBox", at(56, 40));
    row("TForm10", "hfostvett", "TabSheet2", "QCheckBox", at(56, 184));
    row("TForm10", "BitBtn2", "TabSheet2", "QToolButton", {32, 40, 17, 17});
    row("TForm10", "BitBtn8", "TabSheet2", "QToolButton", {32, 184, 17, 17});
    row("TForm10", "bvlSoundNote", "TabSheet2", "QFrame", {240, 40, 169, 81});
    row("TForm10", "Button3", "TabSheet2", "QPushButton", {288, 136, 121, 17});
    row("TForm10", "Button1", "TabSheet2", "QPushButton", {288, 160, 121, 17});
    row("TForm10", "Button2", "TabSheet2", "QPushButton", {288, 184, 121, 17});
    row("TForm10", "bvlGiftRate", "TabSheet4", "QFrame", {32, 48, 377, 33});
    row("TForm10", "lblOften", "TabSheet4", "QLabel", at(48, 56));
    row("TForm10", "TrackBar1", "TabSheet4", "QSlider", {96, 56, 217, 17});
    row("TForm10", "lblRarely", "TabSheet4", "QLabel", at(320, 56));
    row("TForm10", "imgChoiceGift", "TabSheet4", "QLabel", at(30, 124));
    row("TForm10", "asoha", "TabSheet4", "QCheckBox", at(64, 128));
    row("TForm10", "imgCrate", "TabSheet4", "QLabel", at(30, 156));
    row("TForm10", "anelada", "TabSheet4", "QCheckBox", at(64, 160));
    row("TForm10", "imgBanner", "TForm10", "QLabel", {0, 248, 201, 41});
    row("TForm10", "BitBtn10", "TForm10", "QPushButton", {208, 248, 113, 41});
    row("TForm10", "BitBtn1", "TForm10", "QPushButton", {328, 248, 97, 41});
}

void TestLayout::controlGeometry() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);

    auto* widget = control<QWidget>(window, name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (geometry.size().isEmpty())
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
}

void TestLayout::everyControlInsideItsParent() {
    QFETCH(QString, window);
    const QWidget* top = this->window(window);
    for (const QWidget* widget : top->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(top) || widget->objectName().isEmpty()
            || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect room = widget->parentWidget()->rect();
        QVERIFY2(room.contains(widget->geometry()),
                 qPrintable(QStringLiteral("%1 %2 lies outside %3 %4")
                                .arg(widget->objectName())
                                .arg(QVariant(widget->geometry()).toString(), widget->parentWidget()->objectName())
                                .arg(QVariant(room).toString())));
    }
}

// Fixed geometry means a caption that does not fit is cut off silently.
void TestLayout::captionsFitTheirControls() {
    QFETCH(QString, window);
    for (const QLabel* label : this->window(window)->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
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
        if (!qobject_cast<const QCheckBox*>(box) && !qobject_cast<const QRadioButton*>(box))
            continue;
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        QVERIFY2(needed <= captionRoom(box),
                 qPrintable(QStringLiteral("%1 needs %2, has %3").arg(box->objectName()).arg(needed).arg(captionRoom(box))));
    }
}

void TestLayout::picturesStandBesideTheirControls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    const auto row = [](const char* window, const char* left, const char* right) {
        QTest::addRow("%s %s", window, right) << window << left << right;
    };
    row("TForm8", "Image1", "RadioButton1");
    row("TForm8", "Image2", "RadioButton2");
    row("TForm8", "Image3", "RadioButton3");
    row("TForm8", "Image5", "RadioButton4");
    row("TForm8", "Image4", "RadioButton5");
    row("TForm10", "BitBtn2", "hlepes");
    row("TForm10", "BitBtn3", "hugras");
    row("TForm10", "BitBtn4", "hfeljutas");
    row("TForm10", "BitBtn5", "hkihagy");
    row("TForm10", "BitBtn6", "hajesz");
    row("TForm10", "BitBtn7", "hjotvett");
    row("TForm10", "BitBtn8", "hfostvett");
    row("TForm10", "imgChoiceGift", "asoha");
    row("TForm10", "imgCrate", "anelada");
}

// Each picture or preview button shares a line with the control it belongs to.
void TestLayout::picturesStandBesideTheirControls() {
    QFETCH(QString, window);
    QFETCH(QString, left);
    QFETCH(QString, right);

    const QWidget* top = this->window(window);
    const auto placed = [top](const QWidget* widget) { return QRect(widget->mapTo(top, QPoint()), widget->size()); };
    const QRect picture = placed(control<QWidget>(window, left));
    const QRect item = placed(control<QWidget>(window, right));
    QVERIFY(picture.right() < item.left());
    QVERIFY2(qAbs(picture.center().y() - item.center().y()) <= 2,
             qPrintable(QStringLiteral("centres at %1 and %2").arg(picture.center().y()).arg(item.center().y())));
}

void TestLayout::designedState_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    const auto row = [](const char* window, const char* name, const char* property, const QVariant& value) {
        QTest::addRow("%s %s %s", window, name, property) << window << name << QByteArray(property) << value;
    };
    row("TForm1", "bntHall", "text", "&Legjobbak");
    row("TForm1", "bntHall", "checkable", true);
    row("TForm1", "btnSound", "text", "&Hang");
    row("TForm1", "btnSound", "checkable", true);
    row("TForm1", "btnSound", "checked", true);
    row("TForm1", "BitBtn1", "text", "Új &játék");
    row("TForm1", "BitBtn1", "checkable", false);
    row("TForm1", "SpeedButton1", "text", "&Kilépés");
    row("TForm1", "SpeedButton1", "checkable", true);
    row("TForm1", "SpeedButton1", "checked", false);
    row("TForm1", "BitBtn3", "toolTip", "Következő színre lépés");
    row("TForm1", "BitBtn3", "focusPolicy", QVariant::fromValue(Qt::NoFocus));
    row("TForm1", "lblScore", "text", "000000");
    row("TForm1", "pluslabel", "text", "+0");
    row("TForm1", "Label3", "text", "Színsorrend");
    row("TForm1", "Label2", "text", "Életerő");
    row("TForm1", "Label1", "text", "Elérhető mezők: 75 db.");
    row("TForm1", "TrackBar1", "enabled", false);
    row("TForm1", "TrackBar1", "minimum", 1);
    row("TForm1", "TrackBar1", "maximum", 5);
    row("TForm1", "TrackBar1", "value", 1);
    row("TForm1", "TrackBar1", "tickPosition", QVariant::fromValue(QSlider::TicksAbove));
    row("TForm1", "TrackBar1", "tickInterval", 1);
    row("TForm1", "RecScorePointer", "progress", 0);
    row("TForm1", "LifeMeter", "progress", 0);
    row("TForm1", "Gauge1", "progress", 75);
    row("TForm1", "Gauge1", "foreColor", QColor(Qt::black));
    row("TForm1", "Gauge1", "backColor", QColor(Qt::white));
    row("TForm1", "Sznsklajrarajzolsa1", "text", "Színskála frissítése");

    row("TForm2", "StringGrid1", "rowCount", 11);
    row("TForm2", "StringGrid1", "columnCount", 7);
    row("TForm2", "StringGrid1", "editTriggers",
        QVariant::fromValue(QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers)));
    row("TForm2", "StringGrid1", "selectionMode", QVariant::fromValue(QAbstractItemView::NoSelection));
    row("TForm2", "StringGrid1", "verticalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOff));
    row("TForm2", "StringGrid1", "horizontalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOff));
    row("TForm2", "CheckBox1", "text", "Mindig felül");
    row("TForm2", "CheckBox1", "checked", false);
    row("TForm2", "BitBtn1", "default", true);

    row("TForm3", "lblVersion", "text", "Verzió: 3.0 (Win95)");
    row("TForm3", "lblThanks", "text", "Köszönöm, hogy használja programomat!");
    row("TForm3", "lblRecommend", "text", "Ajánlja barátainak, ismerőseinek is!");
    row("TForm3", "Image2", "scaledContents", false);
    row("TForm3", "Image8", "scaledContents", false);

    row("TForm4", "lblScore", "text", "0");
    row("TForm4", "Label2", "text", "Írja be a nevét! (Max. 25 karakter)");
    row("TForm4", "lblPos", "text", "0/25");
    row("TForm4", "BitBtn1", "text", "OK");
    row("TForm4", "BitBtn1", "default", true);

    row("TForm5", "Label2", "text", "3.2-es magyar változat");
    row("TForm5", "Image1", "scaledContents", true);
    row("TForm5", "Pb", "minimum", 0);
    row("TForm5", "Pb", "maximum", 8);
    row("TForm5", "Pb", "value", 0);
    row("TForm5", "Pb", "textVisible", false);

    row("TForm6", "Label4", "text", "STATISZTIKA");
    row("TForm6", "lblJatexam", "text", "A 000.játékról");
    row("TForm6", "lblScore", "text", "00000");
    row("TForm6", "lblblackholes", "text", "000 / 000");
    row("TForm6", "lblgametime", "text", "00:00:00");
    row("TForm6", "lblgametime", "alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignTop)));
    row("TForm6", "BitBtn1", "default", true);

    row("TForm7", "RichEdit1", "readOnly", true);
    row("TForm7", "RichEdit1", "verticalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOn));
    row("TForm7", "BitBtn1", "default", true);

    row("TForm8", "RadioGroup1", "title", " Válassz kedvedre!  ");
    row("TForm8", "RadioButton1", "text", "Minden lyuk eltüntetése");
    row("TForm8", "RadioButton1", "checked", true);
    row("TForm8", "RadioButton2", "text", "+3 életerő-százalék");
    row("TForm8", "RadioButton2", "checked", false);
    row("TForm8", "RadioButton3", "text", "+5 életerő-százalék");
    row("TForm8", "RadioButton4", "text", "+10 lyuk");
    row("TForm8", "RadioButton5", "text", "5000 pont jutalom");
    row("TForm8", "BitBtn1", "default", true);

    row("TForm9", "Label1", "text", "");
    row("TForm9", "BitBtn1", "default", true);

    row("TForm10", "CheckBox1", "checked", true);
    row("TForm10", "CheckBox2", "checked", false);
    row("TForm10", "CheckBox3", "checked", true);
    row("TForm10", "CheckBox4", "checked", true);
    row("TForm10", "CheckBox5", "checked", true);
    row("TForm10", "CheckBox2", "text", "Legjobbak listája mindig felül");
    row("TForm10", "CheckBox4", "text", "Villogva figyelmeztet, ha kevés az élet");
    for (const char* box : {"hlepes", "hugras", "hfeljutas", "hkihagy", "hajesz", "hjotvett", "hfostvett"})
        row("TForm10", box, "checked", true);
    row("TForm10", "hfeljutas", "text", "Feljutás a legjobbak listájára");
    row("TForm10", "hfostvett", "text", "Kedvezőtlen ajándék felvétele");
    row("TForm10", "asoha", "checked", false);
    row("TForm10", "asoha", "text", "Ne érkezzen soha kiválasztható ajándék");
    row("TForm10", "anelada", "checked", false);
    row("TForm10", "anelada", "text", "Ne érkezzen soha láda");
    row("TForm10", "TrackBar1", "minimum", 3);
    row("TForm10", "TrackBar1", "maximum", 10);
    row("TForm10", "TrackBar1", "value", 3);
    row("TForm10", "TrackBar1", "tickPosition", QVariant::fromValue(QSlider::TicksBelow));
    row("TForm10", "TrackBar1", "tickInterval", 1);
    row("TForm10", "Button3", "text", "Ellentétes kijelölés");
    row("TForm10", "Button1", "text", "Mindet kijelöli");
    row("TForm10", "Button2", "text", "Egyik sem kell");
    row("TForm10", "Image4", "scaledContents", true);
    row("TForm10", "BitBtn10", "text", "Alapértelmezés");
    row("TForm10", "BitBtn10", "toolTip", "Visszaállítja az alapértelmezést");
    row("TForm10", "BitBtn1", "text", "OK");
    row("TForm10", "BitBtn1", "toolTip", "Elmenti a beállításokat");
    row("TForm10", "BitBtn1", "default", true);
}

void TestLayout::designedState() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    const QObject* object = control(window, name);
    QVERIFY(object);
    QCOMPARE(object->property(property.constData()), value);
}

void TestLayout::settingsPages() {
    const auto* pages = control<QTabWidget>("TForm10", "PageControl1");
    QVERIFY(pages);
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->currentIndex(), 0);
    const std::pair<const char*, const char*> expected[] = {
        {"TabSheet1", "Általános"}, {"TabSheet2", "Hang"}, {"TabSheet4", "Ajándékok"}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pages->widget(i)->objectName(), QString::fromLatin1(expected[i].first));
        QCOMPARE(pages->tabText(i), QString::fromUtf8(expected[i].second));
    }
}

void TestLayout::menuShortcuts_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new game") << "jjtkkezdse1" << "Fjl1" << "Új &játék kezdése" << QKeySequence(Qt::Key_F2);
    QTest::newRow("exit") << "Kilps1" << "Fjl1" << "&Kilépés" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("settings") << "Belltsok1" << "MainMenu1" << "&Beállítások" << QKeySequence();
    QTest::newRow("help") << "Sg2" << "Sg1" << "&Súgó" << QKeySequence(Qt::Key_F1);
    QTest::newRow("about") << "Nvjegy1" << "Sg1" << "&Névjegy" << QKeySequence(Qt::Key_F10);
}

// The keys must work from the game window itself, with no menu open.
void TestLayout::menuShortcuts() {
    QFETCH(QString, action);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);

    auto* main = qobject_cast<QMainWindow*>(window("TForm1"));
    QCOMPARE(main->menuBar()->objectName(), QStringLiteral("MainMenu1"));
    auto* item = control<QAction>("TForm1", action);
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
    QVERIFY(control<QWidget>("TForm1", menu)->actions().contains(item));
    if (shortcut.isEmpty())
        return;

    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QSignalSpy triggered(item, &QAction::triggered);
    QTest::keySequence(main, shortcut);
    QCOMPARE(triggered.count(), 1);
}

// Saved for a person to look at, every settings page too; the checks above
// cannot see overlapping pictures or a clipped glyph.
void TestLayout::screenshots() {
    QFETCH(QString, window);
    QWidget* top = this->window(window);
    if (window == QLatin1String("TForm3"))
        control<QLabel>(window, "Image2")->setPixmap(QPixmap(QStringLiteral(":/images/background.png")));
    const auto save = [&](const QString& suffix) {
        return top->grab().save(QDir::temp().filePath(QStringLiteral("bimbula_%1%2.png").arg(window, suffix)));
    };
    QVERIFY(save(QString()));
    if (auto* pages = top->findChild<QTabWidget*>()) {
        for (int i = 1; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QVERIFY(save(QLatin1Char('_') + pages->widget(i)->objectName()));
        }
        pages->setCurrentIndex(0);
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
