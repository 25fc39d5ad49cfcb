// The windows speak the chosen language, and every text fits the fixed box it is drawn in.
// CTest runs the suite at the screen scales 1, 1.5 and 2, where the faces' rounding differs.
#include "GameLanguage.h"
#include "WindowFixture.h"

#include "ui/AboutDialog.h"
#include "ui/FileProblemText.h"
#include "ui/Fonts.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpDialog.h"
#include "ui/NameDialog.h"
#include "ui/Pictures.h"
#include "ui/PrizeDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/SplashWindow.h"
#include "ui/StatisticsDialog.h"
#include "ui/StatusLine.h"
#include "ui/Version.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <cerrno>

// Lets a Language travel in a QVariant, which the test data columns and QFETCH need.
Q_DECLARE_METATYPE(Language)

namespace {

// Gives the text as it is drawn. A doubled ampersand is parked as a control character while the
// single ones are removed, then comes back as one: "A && &B" becomes "A & B".
QString withoutMnemonic(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// Pixels a button's icon takes from its text, with a gap of 4; 0 without an icon.
int iconRoom(const QAbstractButton* button)
{
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

// Where a control's text does not fit its box: what and by how much; empty when it fits.
QString overflow(QWidget* w)
{
    // Fonts and style settings reach a widget when it is polished, usually at its first show. Many
    // windows are measured while hidden, so without this the metrics could belong to another font.
    w->ensurePolished();
    const QFontMetrics fm = w->fontMetrics();
    // Both are in pixels. Each branch below fills them for its kind of control, and the comparison
    // at the end is shared.
    int needed = 0, room = 0;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
        // A label with a picture draws no text, so there is nothing to measure.
        if (text.isEmpty() || !label->pixmap().isNull())
            return {};
        // The frame is already outside contentsRect(); the label's own margin has to be taken off
        // each side too.
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
        // A wrapped text adapts to the width it has, so here the height is what can overflow, and
        // both numbers are heights.
        if (label->wordWrap()) {
            needed = label->heightForWidth(label->width());
            room = label->height();
        } else {
            // Used only for a text of several lines, where its width is that of the widest line.
            const QRect used = fm.boundingRect(box, int(label->alignment()), withoutMnemonic(text));
            // One line always fits its label's height; more must fit it too.
            const int lines = int(text.count(u'\n')) + 1;
            // Counts full spacing between the lines but only the ascent of the last. With a
            // spacing of 14 and an ascent of 11, two lines need 25 pixels.
            if (lines > 1 && (lines - 1) * fm.lineSpacing() + fm.ascent() > box.height())
                return QStringLiteral("%1 \"%2\": %3 lines in %4 px")
                    .arg(w->objectName(), text)
                    .arg(lines)
                    .arg(box.height());
            // A single line is judged by its ink, without the blank bearings at its ends, so a
            // text that only just fits is not reported.
            needed = lines > 1 ? used.width() : fm.tightBoundingRect(withoutMnemonic(text)).width();
            room = box.width();
        }
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // Both kinds derive from QAbstractButton, so after the check above this cast holds for
        // either.
        auto* box = static_cast<QAbstractButton*>(w);
        text = box->text();
        QStyleOptionButton option;
        // The indicator takes part of the width, and how much is the style's choice. The style is
        // asked for the rectangle left to the text, which it works out from the widget's size and
        // state in the option.
        option.initFrom(box);
        option.text = text;
        const auto contents = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                          : QStyle::SE_RadioButtonContents;
        needed = fm.tightBoundingRect(withoutMnemonic(text)).width();
        room = box->style()->subElementRect(contents, &option, box).width();
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        // Text and icon share the contents rectangle, so their widths are added.
        needed = fm.horizontalAdvance(withoutMnemonic(text)) + iconRoom(button);
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
        text = tool->text();
        // The text of an icon-only button is not drawn, so its length does not matter.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        needed = fm.horizontalAdvance(withoutMnemonic(text)) + iconRoom(tool);
        // Keeps 4 pixels of the width free of text.
        room = tool->width() - 4;
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        text = group->title();
        // Allows 8 pixels beside the title, which stands in the frame's top line.
        needed = fm.horizontalAdvance(withoutMnemonic(text)) + 8;
        room = group->width();
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // The bar is measured as a whole, with every tab at its preferred width. The fixed word
        // names it in the message and gets it past the test for letters below.
        text = QStringLiteral("tabs");
        needed = tabs->tabBar()->sizeHint().width();
        room = tabs->width();
    } else if (auto* line = qobject_cast<StatusLine*>(w)) {
        text = line->text();
        needed = fm.horizontalAdvance(text);
        room = line->contentsRect().width() - 4;
    } else {
        // Other kinds of widget are not measured and count as fitting.
        return {};
    }
    // Figures read alike in every language; only words are judged.
    if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) || needed <= room)
        return {};
    return QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->objectName(), text).arg(needed).arg(room);
}

// Every control of the window whose text does not fit.
QStringList overflows(QWidget& window)
{
    QStringList found;
    // Searches the whole tree and takes hidden controls too, such as those on a tab that is not in
    // front.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window)
            continue;  // a dialog of its own, checked on its own
        const QString o = overflow(w);
        if (!o.isEmpty())
            found << window.objectName() + QStringLiteral(": ") + o;
    }
    return found;
}

// The headings of the hall of fame's table fit their columns.
QStringList headingOverflows(HallOfFameWindow& hall)
{
    QStringList found;
    auto* table = hall.findChild<QTableWidget*>(QStringLiteral("table"));
    // The null test sits in the loop's condition, so a missing table skips the loop and is
    // reported by the return below.
    for (int col = 0; table && col < table->columnCount(); ++col) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(col);
        // A column that was given no heading has no item.
        if (!item)
            continue;
        const int needed = table->horizontalHeader()->fontMetrics().horizontalAdvance(item->text()) + 4;
        if (needed > table->columnWidth(col))
            found << QStringLiteral("heading \"%1\": %2 px in %3")
                         .arg(item->text())
                         .arg(needed)
                         .arg(table->columnWidth(col));
    }
    // A table that is missing or has no columns would leave the list empty and look like a pass,
    // so it is reported as a finding.
    return table && table->columnCount() > 0 ? found : QStringList{QStringLiteral("no hall of fame table")};
}

// The rows shared by the tests that need only a language and judge its texts by a rule, not by
// expected words.
void languageRows()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("hu") << Language::Hungarian;
    QTest::newRow("en") << Language::English;
}

}  // namespace

// Qt Test pairs each test with the function of the same name ending in _data and runs it once for
// each row. The language is one setting for the whole process, so a test that makes windows
// chooses it before the fixture builds them.
class WordsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. Every width measured later depends on the application's
    // font, so it has to be set before any window is made.
    void initTestCase() { QApplication::setFont(pixelFont(11)); }
    // Runs after every row, failed ones included, so a row in English cannot leave its language to
    // the next test.
    void cleanup() { useLanguage(Language::Hungarian); }
    void everyTextFitsItsBox_data() { languageRows(); }
    void everyTextFitsItsBox();
    void accessKeysAreTheirOwn_data() { languageRows(); }
    void accessKeysAreTheirOwn();
    void sidePanelSpeaksTheLanguage_data();
    void sidePanelSpeaksTheLanguage();
    void screenReadersHearTheLanguage_data();
    void screenReadersHearTheLanguage();
    void dialogsSpeakTheLanguage_data();
    void dialogsSpeakTheLanguage();
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void fileReasonsSpeakTheLanguage_data();
    void fileReasonsSpeakTheLanguage();
    void qtsOwnMenusSpeakTheLanguage_data();
    void qtsOwnMenusSpeakTheLanguage();
};

// The widest figures each text can hold, every window, and each dialog with the texts it is
// given when it opens.
void WordsTest::everyTextFitsItsBox()
{
    QFETCH(Language, language);
    useLanguage(language);
    WindowFixture f;
    f.edit([](GameState& s) {
        s.score = 999999;
        s.lastGain = 99999;
        // In order: total play time, this game's time, moves, holes in two figures, and the game's
        // number. The values fill every digit the status line has for them.
        s.status = StatusReading{{99, 59, 59}, {99, 59, 59}, 255, 75, 255, 65535};
    });
    QStringList found = overflows(f.main());

    // The list does not block its caller, so it can be measured after the call returns, while it
    // is open.
    f.windows->hallOfFame().showList();
    found += overflows(f.windows->hallOfFame()) + headingOverflows(f.windows->hallOfFame());
    f.windows->hallOfFame().hide();
    SplashWindow splash;
    // These are measured without being opened: their controls already exist.
    for (QWidget* window : std::initializer_list<QWidget*>{&f.windows->settings(), &f.windows->giftChoice(),
                                                           &f.windows->about(), &f.windows->help(), &splash})
        found += overflows(*window);

    {
        // The dialog is modal, so ask() does not return until it is closed. The answer must
        // therefore be in place before the call; it measures the open dialog and then accepts it,
        // without which the test would wait forever.
        const ModalAnswer answer([&](QWidget* dialog) {
            found += overflows(*dialog);
            static_cast<QDialog*>(dialog)->accept();
        });
        // W is among the widest letters, and place 10 is the one with two digits.
        f.windows->name().ask({QStringLiteral("W").repeated(25), 9999999, 10});
    }
    {
        const ModalAnswer answer([&](QWidget* dialog) {
            found += overflows(*dialog);
            static_cast<QDialog*>(dialog)->accept();
        });
        // The largest 8-bit and 16-bit numbers give these figures their greatest number of digits.
        f.windows->statistics().showStatistics({65535, 9999999, 255, 75, 255, {255, 59, 59}});
    }
    // The prize text depends on the gift, so the dialog is opened once for each.
    for (quint8 gift : {ClearHolesGift, Life3Gift, Life5Gift, TenHolesGift, PointsGift}) {
        const ModalAnswer answer([&](QWidget* dialog) {
            found += overflows(*dialog);
            static_cast<QDialog*>(dialog)->accept();
        });
        f.windows->prize().showPrize(QIcon(), gift);
    }
    // Findings are gathered from every window before the test fails, so one run lists them all.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Alt and a letter reaches one control of the main window: the buttons' and the menu bar's
// letters differ in every language.
void WordsTest::accessKeysAreTheirOwn()
{
    QFETCH(Language, language);
    useLanguage(language);
    WindowFixture f;
    QStringList labels;
    for (const QAbstractButton* button : f.main().findChildren<QAbstractButton*>())
        labels << button->text();
    // The menu bar's titles share the Alt key with the buttons, so both go into one list.
    for (const QAction* action : f.main().menuBar()->actions())
        labels << action->text();
    QMap<QChar, QStringList> byKey;
    for (const QString& label : labels) {
        // Finds the first ampersand followed by another character, and that character is the key:
        // "E&xit" is filed under X. Upper case makes x and X the same key, as they are with Alt. A
        // label without a key is left out.
        const qsizetype at = label.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (at >= 0)
            byKey[label.at(at + 1).toUpper()] << label;
    }
    // Guards against an empty pass: with no keys found, the loop below would have nothing to
    // reject.
    QVERIFY(byKey.size() >= 6);
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        QVERIFY2(it.value().size() == 1,
                 qPrintable(QStringLiteral("Alt+%1: %2").arg(it.key()).arg(it.value().join(", "))));
}

void WordsTest::sidePanelSpeaksTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("texts");  // free cells, last gain, life hint, record hint, score hint, hall hint
    QTest::addColumn<QString>("status");
    // The figures are the same in both rows; the words, their order and the counting word after
    // the free cells differ.
    QTest::newRow("hu") << Language::Hungarian
                        << QStringList{"Elérhető mezők: 73 db.",
                                       "+ 7",
                                       "Ebben a játékban 12% volt a legmagasabb",
                                       "Hány százaléka az Ön pontja a rekordpontnak",
                                       "Rekordpont: 10000",
                                       "Ahhoz, hogy felkerüljön a listára\n1000 pontot kell elérnie."}
                        << QStringLiteral("Teljes játékidő: 01:05:09  \u00b7  Aktuális játék ideje: 00:03:07  \u00b7  "
                                          "Lépések: 045  \u00b7  Lyukak: 02/14  \u00b7  Játék száma: 00003");
    QTest::newRow("en") << Language::English
                        << QStringList{"Free cells: 73",
                                       "+ 7",
                                       "The highest in this game was 12%",
                                       "Your score as a percentage of the record",
                                       "Record: 10000",
                                       "To get onto the list\nyou need 1000 points."}
                        << QStringLiteral("Total play time: 01:05:09  \u00b7  This game: 00:03:07  \u00b7  "
                                          "Moves: 045  \u00b7  Holes: 02/14  \u00b7  Game number: 00003");
}

void WordsTest::sidePanelSpeaksTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, texts);
    QFETCH(QString, status);
    useLanguage(language);
    WindowFixture f;
    // The texts are rewritten from the state after this edit, so the windows must use the language
    // when they refresh, not only when they are made.
    f.edit([](GameState& s) {
        s.holesOnBoard = 2;
        s.lastGain = 7;
        s.peakLife = 12;
        // Shows the padding: 1, 5, 9 reads 01:05:09, 45 moves read 045, holes 2 and 14 read 02/14,
        // and game 3 reads 00003.
        s.status = StatusReading{{1, 5, 9}, {0, 3, 7}, 45, 2, 14, 3};
    });
    MainWindow& w = f.main();
    // Two label texts, then four tooltips, in the order of the texts column.
    const QStringList shown{child<QLabel>(w, "freeCellsLabel")->text(), child<QLabel>(w, "lastGainLabel")->text(),
                            child(w, "lifeGauge")->toolTip(),           child(w, "recordGauge")->toolTip(),
                            child(w, "scoreLabel")->toolTip(),          child(w, "hallOfFameButton")->toolTip()};
    QCOMPARE(shown, texts);
    QCOMPARE(child<StatusLine>(w, "statusLine")->text(), status);

    // Twice the record of 10000, so the hint about the percentage gives way to the one for a
    // record holder.
    f.edit([](GameState& s) { s.score = 20000; });
    QCOMPARE(child(w, "recordGauge")->toolTip(),
             language == Language::English ? QStringLiteral("You hold the record!") : QStringLiteral("Ön a rekorder!"));
}

void WordsTest::screenReadersHearTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("names");  // a selected ball, a hole, the colour order's first, the red arrow
    QTest::newRow("hu") << Language::Hungarian
                        << QStringList{"kék golyó, kijelölve, 2. oszlop, 1. sor", "lyuk, 3. oszlop, 1. sor",
                                       "1. szín: kék", "Kihagyás"};
    QTest::newRow("en") << Language::English
                        << QStringList{"blue ball, selected, column 2, row 1", "hole, column 3, row 1",
                                       "Colour 1: blue", "Skip"};
}

void WordsTest::screenReadersHearTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, names);
    useLanguage(language);
    WindowFixture f;
    // A dot is an empty cell, a digit a ball of that colour and # a hole. In row 1 this puts a
    // ball of colour 3 in column 2 and a hole in column 3.
    QStringList rows(10, QStringLiteral(".........."));
    rows[0] = QStringLiteral(".3#.......");
    // The second list is the colour order. It begins with 3, so the first order picture and the
    // ball must both be called blue.
    f.layBoard(rows, {3, 1, 2, 4, 5});
    // Selects the ball, which adds the word "selected" to its name.
    f.click(2, 1);
    const auto name = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        // A widget without an accessible interface gives a visible text, so the comparison fails
        // with a readable message and no null pointer is used.
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    const QStringList heard{name(f.cell(2, 1)), name(f.cell(3, 1)), name(child(f.main(), "colourOrderImage1")),
                            name(child(f.main(), "skipButton"))};
    QCOMPARE(heard, names);
}

void WordsTest::dialogsSpeakTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("texts");  // the place, the game's number, a prize, a file problem, the version
    QTest::addColumn<QString>("banner");
    // BIMBULA_VERSION is joined to the literals beside it by the compiler, so it has to be a plain
    // string literal.
    QTest::newRow("hu") << Language::Hungarian
                        << QStringList{"Ön a legjobbak listájának 3. helyére került!", "A 007. játékról",
                                       "+10 lyuk véletlenszerűen",
                                       "A legjobbak listája (/x/HISCORE.DAT) hiányos: "
                                       "10 bejegyzés helyett csak 1 van benne.",
                                       "Verzió: " BIMBULA_VERSION " (Win95)"}
                        << QStringLiteral("settings_banner");
    QTest::newRow("en")
        << Language::English
        << QStringList{"You have reached place 3 in the hall of fame!", "About game 007", "+10 holes at random",
                       "The hall of fame (/x/HISCORE.DAT) is incomplete: it holds only 1 of its 10 entries.",
                       "Version: " BIMBULA_VERSION " (Win95)"}
        << QStringLiteral("settings_banner_en");
}

void WordsTest::dialogsSpeakTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, texts);
    useLanguage(language);
    WindowFixture f;
    QStringList shown;
    // Makes an answer that notes one label's text and closes the dialog. The inner lambda copies
    // the label pointer, because the parameter of the outer one is gone when the dialog opens; the
    // list is held by reference and outlives every answer.
    const auto read = [&](const char* label) {
        return [&shown, label](QWidget* dialog) {
            shown << child<QLabel>(*dialog, label)->text();
            static_cast<QDialog*>(dialog)->accept();
        };
    };
    {
        // Each answer has its own block, so it is gone before the next dialog opens.
        const ModalAnswer answer(read("placeLabel"));
        f.windows->name().ask({QString(), 8000, 3});
    }
    {
        const ModalAnswer answer(read("gameNumberLabel"));
        // The first figure is the game's number, and 7 is shown as 007.
        f.windows->statistics().showStatistics({7, 830, 12, 0, 9, {0, 3, 5}});
    }
    {
        const ModalAnswer answer(read("prizeText"));
        f.windows->prize().showPrize(QIcon(), TenHolesGift);
    }
    // The message is built straight from the problem, with no dialog. The 1 is the number of
    // entries found, which the text sets against the full 10.
    shown << FileProblemText::message(
        {FileProblem::Step::Incomplete, DataFile::HallOfFameFile, QStringLiteral("/x/HISCORE.DAT"), 0, 1, {}})
          << child<QLabel>(f.windows->about(), "versionLabel")->text();
    QCOMPARE(shown, texts);

    // The settings' title is a picture, lettered in each language.
    QFETCH(QString, banner);
    QImage shownBanner;
    {
        // The banner is read while the dialog is open, after it has been prepared for showing.
        const ModalAnswer answer([&](QWidget* dialog) {
            shownBanner = child<QLabel>(*dialog, "banner")->pixmap().toImage();
            static_cast<QDialog*>(dialog)->accept();
        });
        f.windows->settings().openFromMenu();
    }
    // Two null images compare equal, so a missing picture on both sides would pass the comparison
    // below.
    QVERIFY(!shownBanner.isNull());
    // The expected picture is asked for at the dialog's own pixel ratio, since the suite runs at
    // several screen scales and the images must match pixel for pixel.
    QCOMPARE(shownBanner, picture(banner, f.windows->settings().devicePixelRatioF()).toImage());
}

void WordsTest::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("Hungarian desktop") << QStringList{"hu-HU", "hu"} << Language::Hungarian;
    QTest::newRow("English desktop") << QStringList{"en-GB", "en"} << Language::English;
    // A list that names neither language, or nothing at all, falls back to Hungarian.
    QTest::newRow("C or POSIX") << QStringList{"C"} << Language::Hungarian;
    QTest::newRow("nothing known") << QStringList{"de-DE", "fr"} << Language::Hungarian;
    // The first language the program knows decides: German is passed over and en-US comes before
    // hu-HU.
    QTest::newRow("English before Hungarian") << QStringList{"de-DE", "en-US", "hu-HU"} << Language::English;
    // Locale names may be written with an underscore as well as a hyphen.
    QTest::newRow("Hungarian before English") << QStringList{"hu_HU", "en_US"} << Language::Hungarian;
    QTest::newRow("none at all") << QStringList{} << Language::Hungarian;
}

void WordsTest::languageFollowsTheDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    // The choice depends on the list alone, so no window is made and the current language stays as
    // it was.
    QCOMPARE(preferredLanguage(uiLanguages), language);
}

void WordsTest::fileReasonsSpeakTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    // One entry for each error with both wordings beside each other, so a new error cannot be
    // added in one language only.
    const struct {
        int error;
        const char* hungarian;
        const char* english;
    } reasons[] = {
        {EACCES, "Nincs engedély", "Permission denied"},
        {EPERM, "Nincs engedély", "Permission denied"},
        {ENOSPC, "Megtelt a lemez", "The disk is full"},
        {EDQUOT, "Elfogyott a lemezkvóta", "The disk quota is used up"},
        {EROFS, "A lemez csak olvasható", "The disk is read-only"},
        {EISDIR, "Ez egy mappa, nem fájl", "This is a folder, not a file"},
        {ENOENT, "Nem létezik", "It does not exist"},
        {EFBIG, "Túl nagy a fájl", "The file is too large"},
        {EIO, "Be-/kiviteli hiba", "Input/output error"},
        {NotRegularFile, "Ez nem közönséges fájl", "This is not a regular file"},
        {LinkToNothing, "A link nem létező fájlra mutat", "The link points to a file that does not exist"},
    };
    for (const auto& r : reasons) {
        // The tag carries the error number, which keeps the rows apart even where two errors share
        // their words, as EACCES and EPERM do.
        QTest::addRow("hu %d", r.error) << Language::Hungarian << r.error << QString::fromUtf8(r.hungarian);
        QTest::addRow("en %d", r.error) << Language::English << r.error << QString::fromUtf8(r.english);
    }
#ifdef EHWPOISON
    // An error with no words of its own is shown by its symbol and number. The symbol is not
    // defined on every system, hence the condition around this row.
    QTest::newRow("one without words is named") << Language::English << EHWPOISON << "System error EHWPOISON (133)";
#endif
}

void WordsTest::fileReasonsSpeakTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(int, error);
    QFETCH(QString, reason);
    useLanguage(language);
    // The reason is looked up at the time of the call, so choosing the language beforehand is
    // enough.
    QCOMPARE(FileProblemText::reason(error), reason);
}

void WordsTest::qtsOwnMenusSpeakTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("selectAll");
    // These words come from Qt's own translation, not from the program's texts, so they show that
    // it is loaded along with the language.
    QTest::newRow("hu") << Language::Hungarian << QStringLiteral("Összes kijelölése");
    QTest::newRow("en") << Language::English << QStringLiteral("Select All");
}

// The name box's own menu comes from Qt, in Qt's words for the language.
void WordsTest::qtsOwnMenusSpeakTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, selectAll);
    useLanguage(language);
    WindowFixture f;
    auto* edit = child<QLineEdit>(f.windows->name(), "nameEdit");
    // Qt hands this menu over to the caller, so the pointer deletes it. It is declared after the
    // fixture and so goes before the line edit it acts on.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList actions;
    // Qt may put the shortcut after a tab in the action's text: "Select &All\tCtrl+A" is cut to
    // "Select All".
    for (const QAction* action : menu->actions())
        actions << withoutMnemonic(action->text()).section(u'\t', 0, 0);
    QVERIFY2(actions.contains(selectAll), qPrintable(actions.join(QStringLiteral(", "))));
}

// The tests need real widgets, and this macro makes the QApplication before any of them runs.
QTEST_MAIN(WordsTest)
#include "tst_window_words.moc"
