/*
 * Ties check boxes and a slider to the fields of the game's Settings. Two tables pair each box
 * with a pointer to its field, and loops over them both connect the boxes and show their state. A
 * user's change goes through main_.editSettings() at once; render() carries values the other way
 * with signals blocked, so that showing a setting does not count as editing it. The dialog keeps
 * no copy of the settings, so closing it without OK undoes nothing.
 */
#include "ui/SettingsDialog.h"

#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_SettingsDialog.h"

SettingsDialog::SettingsDialog(MainWindow& main)
    : QDialog(&main), main_(main), ui_(std::make_unique<Ui::SettingsDialog>())
{
    ui_->setupUi(this);
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    for (QLabel* heading : {ui_->generalHeading, ui_->soundHeading, ui_->giftsHeading})
        setPixelFont(heading, 11, true);
    // Freezes the size the window has now, so it must follow setupUi().
    WindowFrames::fixedDialog(this);

    // The tables must be filled before connectControls() and render(), which walk them: a box
    // without a row is neither connected nor kept up to date.
    switchBoxes_ = {
        {ui_->backgroundBox, &Settings::background},     {ui_->hallOfFameOnTopBox, &Settings::hallOfFameOnTop},
        {ui_->soundEffectsBox, &Settings::soundEffects}, {ui_->blinkWarningBox, &Settings::blinkWarning},
        {ui_->statusBarBox, &Settings::statusBar},       {ui_->noChoiceGiftBox, &Settings::noChoiceGift},
        {ui_->noCrateBox, &Settings::noCrate},
    };
    // These rows are also what the All, None and Invert buttons change and what is greyed while
    // the sound is off. The soundEffects box is in the other table, so it stays enabled and can
    // turn the sound on again.
    soundBoxes_ = {
        {ui_->stepSoundBox, &Settings::stepSound},
        {ui_->jumpSoundBox, &Settings::jumpSound},
        {ui_->hallOfFameSoundBox, &Settings::hallOfFameSound},
        {ui_->skipSoundBox, &Settings::skipSound},
        {ui_->giftArrivalSoundBox, &Settings::giftArrivalSound},
        {ui_->goodGiftSoundBox, &Settings::goodGiftSound},
        {ui_->badGiftSoundBox, &Settings::badGiftSound},
    };
    connectControls();
    connectPreviews();
    // The slider's name is the heading above it; a screen reader says only the first of its
    // labels, so the words at its two ends are said as its description.
    ui_->giftRaritySlider->setAccessibleDescription(
        tr("Left: %1, right: %2").arg(ui_->oftenLabel->text(), ui_->rarelyLabel->text()));
    render();
}

// Defined here, where Ui::SettingsDialog is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::connectControls()
{
    // Each connection captures the field pointer by value, as b is gone once the loop ends.
    for (const auto& boxes : {switchBoxes_, soundBoxes_})
        for (const Box& b : boxes)
            connect(b.box, &QCheckBox::toggled, this, [this, setting = b.setting](bool ticked) {
                main_.editSettings([setting, ticked](Settings& s) { s.*setting = ticked; });
            });
    connect(ui_->giftRaritySlider, &QSlider::valueChanged, this,
            [this](int rarity) { main_.editSettings([rarity](Settings& s) { s.giftRarity = quint16(rarity); }); });
    connect(ui_->allSoundsButton, &QPushButton::clicked, this, [this] { editSounds([](bool) { return true; }); });
    connect(ui_->noSoundsButton, &QPushButton::clicked, this, [this] { editSounds([](bool) { return false; }); });
    connect(ui_->invertSoundsButton, &QPushButton::clicked, this,
            [this] { editSounds([](bool ticked) { return !ticked; }); });
    // A write that failed keeps the dialog open, for another try once there is room.
    connect(ui_->okButton, &QPushButton::clicked, this, [this] {
        if (main_.saveSettings() != SettingsSave::WriteFailed)
            close();
    });
    connect(ui_->defaultsButton, &QPushButton::clicked, this, [this] {
        // Restored before the save, so if the write fails the defaults are in effect all the same
        // and the dialog stays open.
        main_.run([](Game& g) { g.restoreDefaultSettings(); });
        if (main_.saveSettings() != SettingsSave::WriteFailed)
            close();
    });
}

// Each preview button stands before its event's box, whose words name it.
void SettingsDialog::connectPreviews()
{
    const struct {
        QToolButton* button;
        QCheckBox* box;
        Sound sound;
    } previews[] = {
        {ui_->stepSoundPreview, ui_->stepSoundBox, Sound::Step},
        {ui_->jumpSoundPreview, ui_->jumpSoundBox, Sound::Jump},
        {ui_->hallOfFameSoundPreview, ui_->hallOfFameSoundBox, Sound::HallOfFamePlace},
        {ui_->skipSoundPreview, ui_->skipSoundBox, Sound::Skip},
        {ui_->giftArrivalSoundPreview, ui_->giftArrivalSoundBox, Sound::GiftArrival},
        {ui_->goodGiftSoundPreview, ui_->goodGiftSoundBox, Sound::GoodGift},
        {ui_->badGiftSoundPreview, ui_->badGiftSoundBox, Sound::BadGift},
    };
    const QIcon play = pictureIcon(QStringLiteral("glyph_play"));
    for (auto [button, box, sound] : previews) {
        button->setIcon(play);
        button->setAccessibleName(tr("Listen: %1").arg(box->text()));
        connect(button, &QToolButton::clicked, this,
                [this, sound = sound] { main_.run([sound](Game& g) { g.previewSound(sound); }); });
    }
}

// Changes the seven sounds in one edit, working from the stored values and not from the boxes.
// Inverting, for example, turns step on and jump off into step off and jump on.
void SettingsDialog::editSounds(bool (*change)(bool ticked))
{
    main_.editSettings([this, change](Settings& s) {
        for (const Box& b : soundBoxes_)
            s.*b.setting = change(s.*b.setting);
    });
}

void SettingsDialog::openFromMenu()
{
    // render() leaves the preview alone while the dialog is hidden, so it is brought up to date
    // here, before the dialog shows.
    renderPreview();
    if (ui_->banner->pixmap().isNull()) {
        // The banner and the gift pictures are read when the dialog first opens.
        const qreal ratio = devicePixelRatioF();
        ui_->banner->setPixmap(picture(nameInLanguage(QStringLiteral("settings_banner")), ratio));
        ui_->choiceGiftPicture->setPixmap(picture(QStringLiteral("gift%1").arg(ChoiceGift), ratio));
        ui_->cratePicture->setPixmap(picture(QStringLiteral("gift%1").arg(CrateGift), ratio));
    }
    WindowFrames::centerOnScreen(this);
    // Blocks until the dialog closes, so what follows works with the settings as the player left
    // them.
    exec();
    // Blinking may have been switched off while the meter showed its warning colours.
    main_.run([](Game& g) { g.updateLifeColours(); });
}

void SettingsDialog::render()
{
    const Settings& settings = main_.game().state().settings;
    for (const auto& boxes : {switchBoxes_, soundBoxes_})
        for (const Box& b : boxes)
            if (b.box->isChecked() != settings.*b.setting) {
                // Unblocked, setChecked() would emit toggled and call editSettings() from within a
                // mere display update.
                const QSignalBlocker blocker(b.box);
                b.box->setChecked(settings.*b.setting);
            }
    // Greyed while the sound is off; the ticks stay, and so do the previews, which play nothing.
    for (const Box& b : soundBoxes_)
        b.box->setEnabled(settings.soundEffects);
    for (QPushButton* button : {ui_->allSoundsButton, ui_->noSoundsButton, ui_->invertSoundsButton})
        button->setEnabled(settings.soundEffects);
    if (ui_->giftRaritySlider->value() != settings.giftRarityInRange()) {
        // Blocked, so a stored rarity outside the range is shown at its in-range value without
        // being overwritten by it.
        const QSignalBlocker blocker(ui_->giftRaritySlider);
        ui_->giftRaritySlider->setValue(settings.giftRarityInRange());
    }
    if (isVisible())
        renderPreview();
}

// A copy of the board's background while the background is on; read only when it shows.
void SettingsDialog::renderPreview()
{
    const bool wanted = main_.game().state().settings.background;
    // True when the preview already fits: wanted and present, or unwanted and absent.
    if (wanted == !ui_->backgroundPreview->pixmap().isNull())
        return;
    if (wanted)
        ui_->backgroundPreview->setPixmap(main_.backgroundPicture());
    else
        ui_->backgroundPreview->clear();
}
