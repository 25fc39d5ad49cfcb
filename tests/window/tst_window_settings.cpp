/*
 * Checks the settings from the file through the dialog to the widgets that obey them, and back
 * again. Tests that need certain stored values write settings.dat with startWith() and restart the
 * fixture, while the others change boxes, buttons and the slider directly. Such changes act at
 * once, without OK, so the state and the main window can be checked right after them. Several
 * settings have two controls, in the dialog and elsewhere, and the tests make sure that both
 * follow whichever is changed.
 */
#include "TestFiles.h"
#include "WindowFixture.h"

#include "records/SettingsFile.h"
#include "ui/HallOfFameWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/StatusLine.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

// The order matters: bulkButtons() compares lists of states by position, where index 1 is the jump
// box and index 4 the gift arrival box.
const char* const SoundBoxes[] = {"stepSoundBox",        "jumpSoundBox",     "hallOfFameSoundBox", "skipSoundBox",
                                  "giftArrivalSoundBox", "goodGiftSoundBox", "badGiftSoundBox"};

QList<bool> soundBoxStates(SettingsDialog& dialog)
{
    QList<bool> states;
    for (const char* box : SoundBoxes)
        states << child<QCheckBox>(dialog, box)->isChecked();
    return states;
}

// The background shows only through holes; one makes it show.
void layBoardWithAHole(WindowFixture& f)
{
    QStringList rows = emptyRows();
    // The fifth character of the fifth row, so the hole is at (5,5). Without a hole the background
    // label would be hidden whatever the setting says, and the checks on it would prove nothing.
    rows[4] = QStringLiteral("....#.....");
    f.layBoard(rows);
}

void startWith(WindowFixture& f, const StoredSettings& stored)
{
    // The file must be in place before start(), which is what reads it. A failed check returns
    // from this helper alone, not from the test that called it.
    QCOMPARE(writeSettingsFile(f.dataFile("settings.dat"), stored), SettingsSave::Saved);
    f.start();
}

}  // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void okWritesTheDefaultFile();
    void saveCountsTheGameInProgress();
    void fileWithSoundOffStartsSilent();
    void giftRarityOutOfRange_data();
    void giftRarityOutOfRange();
    void soundButtonAndMasterBoxMirror();
    void stayOnTopBoxesMirror();
    void bulkButtons();
    void defaultsRestoreEverything();
    void unwritableFileGivesTheMessage();
    void backgroundSwitch();
};

void SettingsWindowTest::okWritesTheDefaultFile()
{
    WindowFixture f;
    SettingsDialog& dialog = f.windows->settings();
    // The pictures are looked at while the dialog is open and judged after it has closed.
    bool pictures = false;
    const ModalAnswer answer([&](QWidget*) {
        pictures = !child<QLabel>(dialog, "banner")->pixmap().isNull()
                   && !child<QLabel>(dialog, "cratePicture")->pixmap().isNull();
        child<QPushButton>(dialog, "okButton")->click();
    });
    child<QAction>(f.main(), "settingsAction")->trigger();
    QVERIFY(pictures);
    // Written out byte by byte rather than built with encodeSettingsFile(), so that a change in
    // the layout cannot pass unnoticed. The spaced text shows which byte differs.
    QCOMPARE(readFile(f.dataFile("settings.dat")).toHex(' '),
             QByteArray(
                 "01 00 00 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 03 00 00 00 00 00 00 00"));
    QVERIFY(!dialog.isVisible());
}

void SettingsWindowTest::saveCountsTheGameInProgress()
{
    WindowFixture f;
    // A game with one move made is in progress, but it does not yet count in the number of games.
    f.edit([](GameState& s) {
        s.gameNumber = 5;
        s.moveCount = 1;
    });
    f.main().saveSettings();
    // The last two bytes hold the number of games, low byte first, so 06 00 is 5 + 1. The save
    // counts the game in progress in the file and leaves the running state at 5.
    QCOMPARE(readFile(f.dataFile("settings.dat")).right(2).toHex(), QByteArray("0600"));
    QCOMPARE(f.state().gameNumber, quint16(5));
    // At the next start the game goes on, still unfinished and uncounted; once it is gone, the
    // count the save made holds.
    f.start();
    QCOMPARE(f.state().moveCount, quint8(1));
    QCOMPARE(f.state().gameNumber, quint16(5));
    // Without the file of the game in play there is nothing to resume, so the next start takes its
    // number from the settings.
    QVERIFY(QFile::remove(f.dataFile(GameInPlayFileName)));
    f.start();
    QCOMPARE(f.state().gameNumber, quint16(6));
}

void SettingsWindowTest::fileWithSoundOffStartsSilent()
{
    WindowFixture f;
    StoredSettings stored{Settings::defaults(), 0};
    // Both values differ from a plain start, where sound is on and the list does not stay on top,
    // so the widgets must have taken them from the file.
    stored.settings.soundEffects = false;
    stored.settings.hallOfFameOnTop = true;
    startWith(f, stored);
    SettingsDialog& dialog = f.windows->settings();
    HallOfFameWindow& hall = f.windows->hallOfFame();
    QVERIFY(!child<QToolButton>(f.main(), "soundButton")->isChecked());
    QVERIFY(!f.state().settings.soundEffects);
    QVERIFY(!child<QCheckBox>(dialog, "soundEffectsBox")->isChecked());
    // With the master switch off, the boxes and bulk buttons below it are greyed.
    QVERIFY(!child<QCheckBox>(dialog, "stepSoundBox")->isEnabled());
    QVERIFY(!child<QPushButton>(dialog, "invertSoundsButton")->isEnabled());
    auto* preview = child<QToolButton>(dialog, "stepSoundPreview");
    QVERIFY(preview->isEnabled());  // the previews stay enabled, and play nothing
    QVERIFY(child<QCheckBox>(hall, "onTopBox")->isChecked());
    QVERIFY(hall.windowFlags() & Qt::WindowStaysOnTopHint);
    preview->click();
    child<QToolButton>(f.main(), "newGameButton")->click();
    // Neither the preview nor the new game button, which clicks when sound is on, may be heard.
    QCOMPARE(f.sound.played, QStringList());
}

void SettingsWindowTest::giftRarityOutOfRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // The slider covers 3 to 10, so 0 is shown as 3 and 40 as 10.
    QTest::newRow("below") << 0 << 3;
    QTest::newRow("above") << 40 << 10;
    QTest::newRow("inside") << 7 << 7;
}

void SettingsWindowTest::giftRarityOutOfRange()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    WindowFixture f;
    StoredSettings file{Settings::defaults(), 0};
    file.settings.giftRarity = quint16(stored);
    startWith(f, file);
    QCOMPARE(child<QSlider>(f.windows->settings(), "giftRaritySlider")->value(), shown);
    // Clamping is a matter of display: the state keeps the stored 0 or 40 until the player moves
    // the slider.
    QCOMPARE(f.state().settings.giftRarity, quint16(stored));
}

void SettingsWindowTest::soundButtonAndMasterBoxMirror()
{
    WindowFixture f;
    SettingsDialog& dialog = f.windows->settings();
    auto* soundButton = child<QToolButton>(f.main(), "soundButton");
    auto* master = child<QCheckBox>(dialog, "soundEffectsBox");
    // The click is heard although it switches the sound off. The one that switches it back on is
    // silent, so the two together leave a single FX_CLICK.
    f.click(soundButton);  // off: one click
    QVERIFY(!f.state().settings.soundEffects);
    QVERIFY(!master->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "goodGiftSoundBox")->isEnabled());
    f.click(soundButton);  // on: silent
    QVERIFY(f.state().settings.soundEffects);
    QVERIFY(master->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "goodGiftSoundBox")->isEnabled());
    QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});

    // Unticked while sound is on, so that the last check can tell whether switching off and on
    // brings back the player's own choice or ticks everything.
    child<QCheckBox>(dialog, "jumpSoundBox")->setChecked(false);
    // Now the other way round: the dialog's box leads and the main window's button has to follow.
    master->setChecked(false);
    QVERIFY(!soundButton->isChecked());
    QVERIFY(!f.state().settings.soundEffects);
    f.click(soundButton);
    QVERIFY(master->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "stepSoundBox")->isEnabled());
    QVERIFY(!child<QCheckBox>(dialog, "jumpSoundBox")->isChecked());  // the ticks were kept while greyed
}

void SettingsWindowTest::stayOnTopBoxesMirror()
{
    WindowFixture f;
    HallOfFameWindow& hall = f.windows->hallOfFame();
    auto* settingsBox = child<QCheckBox>(f.windows->settings(), "hallOfFameOnTopBox");
    auto* hallBox = child<QCheckBox>(hall, "onTopBox");
    // setChecked() raises the same toggled signal as a click, so the handlers run without showing
    // either window.
    hallBox->setChecked(true);
    QVERIFY(settingsBox->isChecked());
    QVERIFY(hall.windowFlags() & Qt::WindowStaysOnTopHint);
    settingsBox->setChecked(false);
    QVERIFY(!hallBox->isChecked());
    QVERIFY(!(hall.windowFlags() & Qt::WindowStaysOnTopHint));
}

void SettingsWindowTest::bulkButtons()
{
    WindowFixture f;
    SettingsDialog& dialog = f.windows->settings();
    // A mixed start is needed to tell inverting from ticking or clearing the whole set.
    child<QCheckBox>(dialog, "jumpSoundBox")->setChecked(false);
    child<QCheckBox>(dialog, "giftArrivalSoundBox")->setChecked(false);
    const QList<bool> before = soundBoxStates(dialog);
    auto* invert = child<QPushButton>(dialog, "invertSoundsButton");
    invert->click();
    // The exact opposite of the start: only the jump and gift arrival boxes, which were unticked
    // above, are ticked now.
    QCOMPARE(soundBoxStates(dialog), (QList<bool>{false, true, false, false, true, false, false}));
    invert->click();
    QCOMPARE(soundBoxStates(dialog), before);
    child<QPushButton>(dialog, "noSoundsButton")->click();
    QCOMPARE(soundBoxStates(dialog), QList<bool>(7, false));
    // The state is checked as well as the boxes, since a bulk button must change the settings and
    // not just their display.
    QVERIFY(!f.state().settings.badGiftSound);
    child<QPushButton>(dialog, "allSoundsButton")->click();
    QCOMPARE(soundBoxStates(dialog), QList<bool>(7, true));
    QVERIFY(f.state().settings.badGiftSound);
}

void SettingsWindowTest::defaultsRestoreEverything()
{
    WindowFixture f;
    MainWindow& w = f.main();
    layBoardWithAHole(f);
    SettingsDialog& dialog = f.windows->settings();
    // Eight boxes and the slider are moved away from their defaults, five by unticking and three
    // by ticking, so that the restore has something to undo in both directions.
    for (const char* box : {"backgroundBox", "soundEffectsBox", "blinkWarningBox", "statusBarBox", "stepSoundBox"})
        child<QCheckBox>(dialog, box)->setChecked(false);
    for (const char* box : {"hallOfFameOnTopBox", "noChoiceGiftBox", "noCrateBox"})
        child<QCheckBox>(dialog, box)->setChecked(true);
    child<QSlider>(dialog, "giftRaritySlider")->setValue(9);
    QVERIFY(child<QLabel>(w, "background")->isHidden() && child<StatusLine>(w, "statusLine")->isHidden());
    QCOMPARE(f.state().settings.giftRarity, quint16(9));

    // The defaults button closes the dialog too. Otherwise the trigger below would not return.
    const ModalAnswer answer([&](QWidget*) { child<QPushButton>(dialog, "defaultsButton")->click(); });
    child<QAction>(w, "settingsAction")->trigger();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!child<QLabel>(w, "background")->isHidden());
    QVERIFY(!child<StatusLine>(w, "statusLine")->isHidden());
    QVERIFY(child<QToolButton>(w, "soundButton")->isChecked() && f.state().settings.soundEffects);
    QVERIFY(!child<QCheckBox>(f.windows->hallOfFame(), "onTopBox")->isChecked());
    QCOMPARE(soundBoxStates(dialog), QList<bool>(7, true));
    QCOMPARE(child<QSlider>(dialog, "giftRaritySlider")->value(), 3);
    QVERIFY(!child<QCheckBox>(dialog, "noChoiceGiftBox")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "noCrateBox")->isChecked());
    // Compares the settings as a whole, so options without a check of their own here are covered
    // too.
    QCOMPARE(f.state().settings, Settings::defaults());
    // The last two bytes are left out because they hold the number of games, which is not a
    // setting.
    QCOMPARE(readFile(f.dataFile("settings.dat")).left(30), encodeSettingsFile({Settings::defaults(), 0}).left(30));
}

void SettingsWindowTest::unwritableFileGivesTheMessage()
{
    WindowFixture f;
    // A folder of that name makes the write fail without depending on the rights of the user who
    // runs the tests.
    QVERIFY(QDir(f.dataDir()).mkdir(QStringLiteral("settings.dat")));  // cannot be replaced by a file
    QString message;
    const ModalAnswer answer([&](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
    f.main().saveSettings();
    QCOMPARE(message,
             QStringLiteral("A beállításokat nem lehet menteni. Lehet, hogy a lemez írásvédett, vagy megtelt."));
    // The failed save must leave what stood in its way untouched.
    QVERIFY(QFileInfo(f.dataFile("settings.dat")).isDir());
}

void SettingsWindowTest::backgroundSwitch()
{
    WindowFixture f;
    MainWindow& w = f.main();
    layBoardWithAHole(f);
    SettingsDialog& dialog = f.windows->settings();
    auto* box = child<QCheckBox>(dialog, "backgroundBox");
    auto* preview = child<QLabel>(dialog, "backgroundPreview");
    auto* background = child<QLabel>(w, "background");
    // Shown without blocking, so the test can change the box and look at the dialog and the main
    // window in turn.
    dialog.show();
    box->setChecked(false);
    QVERIFY(background->isHidden());
    QVERIFY(preview->pixmap().isNull());
    box->setChecked(true);
    QVERIFY(!background->isHidden());
    QVERIFY(!preview->pixmap().isNull());
    // Equal cache keys mean that the preview shares the main window's picture, not merely one that
    // looks the same.
    QCOMPARE(preview->pixmap().cacheKey(), w.backgroundPicture().cacheKey());
    dialog.hide();
}

QTEST_MAIN(SettingsWindowTest)
#include "tst_window_settings.moc"
