#include "WindowFixture.h"

#include "records/SettingsFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<bool> soundBoxStates()
{
    const Ui::TForm10& ui = Form10->ui;
    return {ui.hlepes->isChecked(), ui.hugras->isChecked(), ui.hfeljutas->isChecked(), ui.hkihagy->isChecked(),
            ui.hajesz->isChecked(), ui.hjotvett->isChecked(), ui.hfostvett->isChecked()};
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
    bool pictures = false;
    whenModal([&](QWidget*) {
        pictures = !Form10->ui.imgBanner->pixmap().isNull() && !Form10->ui.imgCrate->pixmap().isNull();
        Form10->ui.BitBtn1->click();
    });
    f.main().ui.Belltsok1->trigger();
    QVERIFY(pictures);
    QCOMPARE(readFile(f.dataDir() + "settings.dat").toHex(' '),
             QByteArray("01 00 00 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 03 00 00 00 00 00 00 00"));
    QVERIFY(!Form10->isVisible());
}

void SettingsWindowTest::saveCountsTheGameInProgress()
{
    WindowFixture f;
    f.main().GameNumber = 5;
    f.main().MoveCount = 1;
    f.main().Belltsokmentse1Click();
    QCOMPARE(readFile(f.dataDir() + "settings.dat").right(2).toHex(), QByteArray("0600"));
    QCOMPARE(f.main().GameNumber, quint16(5));
    f.start();
    QCOMPARE(f.main().GameNumber, quint16(6));
}

void SettingsWindowTest::fileWithSoundOffStartsSilent()
{
    WindowFixture f;
    SettingsWords words = defaultSettingsWords();
    words[SetSoundFx] = 0;
    words[SetHallOnTop] = 1;
    QCOMPARE(writeSettingsFile(f.dataDir() + "settings.dat", words), SettingsSave::Saved);
    f.start();
    TForm1& w = f.main();
    QVERIFY(!w.ui.btnSound->isChecked());
    QVERIFY(!w.SoundOn);
    QVERIFY(!Form10->ui.CheckBox3->isChecked());
    QVERIFY(!Form10->ui.hlepes->isEnabled());
    QVERIFY(!Form10->ui.Button3->isEnabled());
    QVERIFY(Form10->ui.BitBtn2->isEnabled());  // the previews stay enabled, and play nothing
    QVERIFY(Form2->ui.CheckBox1->isChecked());
    QVERIFY(Form2->windowFlags() & Qt::WindowStaysOnTopHint);
    Form10->ui.BitBtn2->click();
    w.ReStartGame();
    QCOMPARE(f.sound.played, QStringList());
}

void SettingsWindowTest::giftRarityOutOfRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("below") << 0 << 3;
    QTest::newRow("above") << 40 << 10;
    QTest::newRow("inside") << 7 << 7;
}

void SettingsWindowTest::giftRarityOutOfRange()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    WindowFixture f;
    SettingsWords words = defaultSettingsWords();
    words[GiftRarity] = quint16(stored);
    QCOMPARE(writeSettingsFile(f.dataDir() + "settings.dat", words), SettingsSave::Saved);
    f.start();
    QCOMPARE(Form10->ui.TrackBar1->value(), shown);
    QCOMPARE(f.main().Settings[GiftRarity], quint16(stored));
}

void SettingsWindowTest::soundButtonAndMasterBoxMirror()
{
    WindowFixture f;
    TForm1& w = f.main();
    QTest::mouseClick(w.ui.btnSound, Qt::LeftButton);  // off: one click
    QVERIFY(!w.SoundOn);
    QVERIFY(!Form10->ui.CheckBox3->isChecked());
    QVERIFY(!Form10->ui.hjotvett->isEnabled());
    QTest::mouseClick(w.ui.btnSound, Qt::LeftButton);  // on: silent
    QVERIFY(w.SoundOn);
    QVERIFY(Form10->ui.CheckBox3->isChecked());
    QVERIFY(Form10->ui.hjotvett->isEnabled());
    QCOMPARE(f.sound.played, QStringList{"FX_CLICK"});

    Form10->ui.hugras->setChecked(false);
    Form10->ui.CheckBox3->setChecked(false);
    QVERIFY(!w.ui.btnSound->isChecked());
    QVERIFY(!w.SoundOn);
    QTest::mouseClick(w.ui.btnSound, Qt::LeftButton);
    QVERIFY(Form10->ui.CheckBox3->isChecked());
    QVERIFY(Form10->ui.hlepes->isEnabled());
    QVERIFY(!Form10->ui.hugras->isChecked());  // the ticks were kept while greyed
}

void SettingsWindowTest::stayOnTopBoxesMirror()
{
    WindowFixture f;
    Form2->ui.CheckBox1->setChecked(true);
    QVERIFY(Form10->ui.CheckBox2->isChecked());
    QVERIFY(Form2->windowFlags() & Qt::WindowStaysOnTopHint);
    Form10->ui.CheckBox2->setChecked(false);
    QVERIFY(!Form2->ui.CheckBox1->isChecked());
    QVERIFY(!(Form2->windowFlags() & Qt::WindowStaysOnTopHint));
}

void SettingsWindowTest::bulkButtons()
{
    WindowFixture f;
    Form10->ui.hugras->setChecked(false);
    Form10->ui.hajesz->setChecked(false);
    const QList<bool> before = soundBoxStates();
    Form10->ui.Button3->click();
    QCOMPARE(soundBoxStates(), (QList<bool>{false, true, false, false, true, false, false}));
    Form10->ui.Button3->click();
    QCOMPARE(soundBoxStates(), before);
    Form10->ui.Button2->click();
    QCOMPARE(soundBoxStates(), QList<bool>(7, false));
    Form10->ui.Button1->click();
    QCOMPARE(soundBoxStates(), QList<bool>(7, true));
}

void SettingsWindowTest::defaultsRestoreEverything()
{
    WindowFixture f;
    TForm1& w = f.main();
    Form10->ui.CheckBox1->setChecked(false);
    Form10->ui.CheckBox2->setChecked(true);
    Form10->ui.CheckBox3->setChecked(false);
    Form10->ui.CheckBox4->setChecked(false);
    Form10->ui.CheckBox5->setChecked(false);
    Form10->ui.hlepes->setChecked(false);
    Form10->ui.TrackBar1->setValue(9);
    Form10->ui.asoha->setChecked(true);
    Form10->ui.anelada->setChecked(true);
    QVERIFY(w.ui.Image1->isHidden() && w.ui.StatusBar1->isHidden());

    whenModal([](QWidget*) { Form10->ui.BitBtn10->click(); });
    w.ui.Belltsok1->trigger();
    QVERIFY(!Form10->isVisible());
    QVERIFY(!w.ui.Image1->isHidden());
    QVERIFY(!w.ui.StatusBar1->isHidden());
    QVERIFY(w.ui.btnSound->isChecked() && w.SoundOn);
    QVERIFY(!Form2->ui.CheckBox1->isChecked());
    QCOMPARE(soundBoxStates(), QList<bool>(7, true));
    QCOMPARE(Form10->ui.TrackBar1->value(), 3);
    QVERIFY(!Form10->ui.asoha->isChecked() && !Form10->ui.anelada->isChecked());
    QCOMPARE(readFile(f.dataDir() + "settings.dat").left(30), encodeSettings(defaultSettingsWords()).left(30));
}

void SettingsWindowTest::unwritableFileGivesTheMessage()
{
    WindowFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("settings.dat")));  // cannot be replaced by a file
    QString message;
    whenModal([&](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
    f.main().Belltsokmentse1Click();
    QCOMPARE(message, QStringLiteral("A beállításokat nem lehet menteni. Lehet, hogy a lemez írásvédett, vagy megtelt."));
    QVERIFY(QFileInfo(f.dataDir() + "settings.dat").isDir());
}

void SettingsWindowTest::backgroundSwitch()
{
    WindowFixture f;
    TForm1& w = f.main();
    Form10->ui.CheckBox1->setChecked(false);
    QVERIFY(w.ui.Image1->isHidden());
    QVERIFY(Form10->ui.Image4->pixmap().isNull());
    Form10->ui.CheckBox1->setChecked(true);
    QVERIFY(!w.ui.Image1->isHidden());
    QCOMPARE(Form10->ui.Image4->pixmap().isNull(), w.ui.Image1->pixmap().isNull());
}

QTEST_MAIN(SettingsWindowTest)
#include "tst_window_settings.moc"
