/*
 * Keeps the options in its controls and applies a general option as soon as its box changes,
 * through the shared view or the hall of fame window. LoadOptionsDialog copies the settings words
 * into the controls, and saveSettings gathers the controls into new words and writes the file. The
 * constructor already loads, so Form1 and Form2 must exist before this dialog. Saving goes through
 * TForm1::Belltsokmentse1Click, both from the buttons here and when the player exits.
 */
#include "ui/uOptions.h"

#include "records/SettingsFile.h"
#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/WindowFrames.h"
#include "ui/uHall.h"
#include "ui/uMain.h"

#include <QMessageBox>

TForm10::TForm10(QWidget* parent) : QDialog(parent)
{
    Form10 = this;
    ui.setupUi(this);
    for (QLabel* heading : {ui.lblGeneralHeading, ui.lblSoundHeading, ui.lblGiftHeading})
        setPixelFont(heading, 11, true);
    WindowFrames::fixedDialog(this);

    // These connections must precede LoadOptionsDialog, which relies on the toggled signals to
    // apply what it loads. A box already in the loaded state emits nothing.
    connect(ui.CheckBox1, &QCheckBox::toggled, this, &TForm10::CheckBox1Click);
    connect(ui.CheckBox2, &QCheckBox::toggled, this, &TForm10::CheckBox2Click);
    connect(ui.CheckBox3, &QCheckBox::toggled, this, &TForm10::CheckBox3Click);
    connect(ui.CheckBox4, &QCheckBox::toggled, this, &TForm10::CheckBox4Click);
    connect(ui.CheckBox5, &QCheckBox::toggled, this, &TForm10::CheckBox5Click);
    connect(ui.TrackBar1, &QSlider::valueChanged, this, &TForm10::TrackBar1Change);
    connect(ui.Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TForm10::Button3Click);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
    connect(ui.BitBtn10, &QPushButton::clicked, this, &TForm10::BitBtn10Click);

    const std::pair<QToolButton*, const char*> previews[] = {
        {ui.BitBtn2, "fx_step"}, {ui.BitBtn3, "fx_jump"}, {ui.BitBtn4, "fx_top"}, {ui.BitBtn5, "fx_skip"},
        {ui.BitBtn6, "fx_surp"}, {ui.BitBtn7, "fx_win"}, {ui.BitBtn8, "fx_lose"},
    };
    const QIcon play = resourceIcon(QStringLiteral("glyph_play"));
    for (auto [button, name] : previews) {
        button->setIcon(play);
        // Each connection keeps its own QString copy of the name, so nothing refers to the local
        // table after the constructor returns.
        connect(button, &QToolButton::clicked, this, [this, name = QString::fromLatin1(name)] { preview(name); });
    }

    LoadOptionsDialog();
}

// The banner and the gift pictures are read when the dialog first opens.
void TForm10::showEvent(QShowEvent* event)
{
    // The banner stands for all three pictures: once it is set, none is read again.
    if (ui.imgBanner->pixmap().isNull()) {
        const qreal ratio = devicePixelRatioF();
        ui.imgBanner->setPixmap(resourceIcon(QStringLiteral("settings_banner")).pixmap(QSize(201, 41), ratio));
        ui.imgChoiceGift->setPixmap(resourceIcon(QStringLiteral("gift15")).pixmap(ImageList::Size, ratio));
        ui.imgCrate->setPixmap(resourceIcon(QStringLiteral("gift16")).pixmap(ImageList::Size, ratio));
    }
    QDialog::showEvent(event);
}

QCheckBox* TForm10::optionBox(Option option) const
{
    switch (option) {
    case Option::hlepes: return ui.hlepes;
    case Option::hugras: return ui.hugras;
    case Option::hfeljutas: return ui.hfeljutas;
    case Option::hkihagy: return ui.hkihagy;
    case Option::hajesz: return ui.hajesz;
    case Option::hjotvett: return ui.hjotvett;
    case Option::hfostvett: return ui.hfostvett;
    case Option::asoha: return ui.asoha;
    case Option::anelada: return ui.anelada;
    }
    // Reached only by a value outside the cases above, so the caller still gets a box and not a
    // null pointer.
    return ui.hlepes;
}

// The order is part of the settings layout: box i belongs to word SndStep + i, so hlepes takes
// SndStep itself and hfostvett SndStep + 6.
QList<QCheckBox*> TForm10::soundBoxes() const
{
    return {ui.hlepes, ui.hugras, ui.hfeljutas, ui.hkihagy, ui.hajesz, ui.hjotvett, ui.hfostvett};
}

// Every box set to a new state runs its handler, which applies the option at once.
void TForm10::LoadOptionsDialog()
{
    const SettingsWords& words = Form1->Settings;
    QCheckBox* general[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3, ui.CheckBox4, ui.CheckBox5};
    for (int i = 0; i < 5; ++i)
        general[i]->setChecked(settingOn(words[SetBackground + i]));
    const QList<QCheckBox*> sounds = soundBoxes();
    for (int i = 0; i < sounds.size(); ++i)
        sounds[i]->setChecked(settingOn(words[SndStep + i]));
    {
        // words refers to Form1->Settings itself. Without the blocker, TrackBar1Change would
        // replace an out-of-range value there with the slider's nearest position.
        const QSignalBlocker blocker(ui.TrackBar1);
        ui.TrackBar1->setValue(words[GiftRarity]);  // the slider shows an odd value at its nearer end
    }
    ui.asoha->setChecked(settingOn(words[NoChoiceGift]));
    ui.anelada->setChecked(settingOn(words[NoCrate]));
}

void TForm10::showBackgroundPreview()
{
    // Cleared first, so an unticked box leaves the preview empty.
    ui.Image4->clear();
    if (ui.CheckBox1->isChecked())
        ui.Image4->setPixmap(Form1->backgroundPicture());
}

void TForm10::saveSettings()
{
    // Starts from zeros, so a word not set below is saved as 0.
    SettingsWords words{};
    QCheckBox* boxes[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3, ui.CheckBox4, ui.CheckBox5, ui.hlepes, ui.hugras,
                          ui.hfeljutas, ui.hkihagy, ui.hajesz, ui.hjotvett, ui.hfostvett};
    // Here i counts both boxes and words: 0 to 4 are the general options, 5 to 11 the sounds. The
    // order must agree with the one LoadOptionsDialog reads.
    for (int i = 0; i < 12; ++i)
        words[i] = boxes[i]->isChecked() ? 1 : 0;
    words[GiftRarity] = quint16(ui.TrackBar1->value());
    words[NoChoiceGift] = ui.asoha->isChecked() ? 1 : 0;
    words[NoCrate] = ui.anelada->isChecked() ? 1 : 0;
    // A game with a move counts as finished once it ends, so it is counted already.
    words[GameNumberWord] = quint16(Form1->GameNumber + (Form1->MoveCount > 0 ? 1 : 0));
    // A failed save is reported and the program carries on. Saving also happens on exit with this
    // dialog closed, and then the main window is the parent of the message.
    if (writeSettingsFile(Form1->settingsPath(), words) != SettingsSave::Saved)
        QMessageBox::information(
            this->isVisible() ? static_cast<QWidget*>(this) : static_cast<QWidget*>(Form1), QStringLiteral("Bimbula 3.0"),
            QStringLiteral("A beállításokat nem lehet menteni. Lehet, hogy a lemez írásvédett, vagy megtelt."));
}

void TForm10::CheckBox1Click(bool checked)
{
    // The view changes first, because syncView shows or hides the background from it.
    Form1->view.backgroundVisible = checked;
    Form1->syncView();
    showBackgroundPreview();
}

void TForm10::CheckBox2Click(bool checked)
{
    // The box in the hall of fame window does the work: its handler changes the window flag and
    // sets this box back to the same state, which emits nothing more.
    Form2->ui.CheckBox1->setChecked(checked);
}

void TForm10::CheckBox3Click(bool checked)
{
    Form1->view.soundButtonPressed = checked;
    Form1->SoundOn = checked;
    // This also sets the main window's sound button. btnSoundClick does not run from that, since
    // it listens to clicked and not to toggled.
    Form1->syncView();
    // Disabled boxes keep their ticks, so the choices are still saved and come back when sound is
    // turned on.
    for (QCheckBox* box : soundBoxes())
        box->setEnabled(checked);
    for (QPushButton* button : {ui.Button1, ui.Button2, ui.Button3})
        button->setEnabled(checked);
}

void TForm10::CheckBox4Click(bool checked)
{
    Form1->view.blinkTimerRunning = checked;
    // syncView reaches syncBlinkTimer, which starts or stops the timer to match.
    Form1->syncView();
}

void TForm10::CheckBox5Click(bool checked)
{
    Form1->view.statusBarVisible = checked;
    Form1->syncView();
}

void TForm10::TrackBar1Change(int position)
{
    // Keeps the stored word in step with the slider. The game and saveSettings read the slider
    // itself.
    Form1->Settings[GiftRarity] = quint16(position);
}

void TForm10::Button1Click()
{
    for (QCheckBox* box : soundBoxes())
        box->setChecked(true);
}

void TForm10::Button2Click()
{
    for (QCheckBox* box : soundBoxes())
        box->setChecked(false);
}

void TForm10::Button3Click()
{
    // Each box is inverted on its own: with two of the seven ticked, five are ticked afterwards.
    for (QCheckBox* box : soundBoxes())
        box->setChecked(!box->isChecked());
}

void TForm10::BitBtn1Click()
{
    // Saving before close() keeps the dialog visible as the parent of a possible error message.
    Form1->Belltsokmentse1Click();
    close();
}

void TForm10::BitBtn10Click()
{
    Form1->SetDefaultValues();
    // Must follow SetDefaultValues, as it reads Form1->Settings, and come before the save, which
    // collects the controls and not the words.
    LoadOptionsDialog();
    Form1->Belltsokmentse1Click();
    close();
}

void TForm10::preview(const QString& name)
{
    // Play takes no argument and reads this name, so it must be set first.
    PreviewFx = name;
    Form1->Play();
}
