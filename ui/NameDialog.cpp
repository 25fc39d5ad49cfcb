/*
 * Shows a modal form with a score and a place, lets the player edit a name and hands back what the
 * box holds when the form closes. One dialog can be asked repeatedly: the widgets are built once,
 * each request refills them, and a length counter follows the edits.
 */
#include "ui/NameDialog.h"

#include "engine/TextFormats.h"
#include "records/HallOfFame.h"
#include "records/PlayerNames.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_NameDialog.h"

NameDialog::NameDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::NameDialog>())
{
    ui_->setupUi(this);
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    setPixelFont(ui_->scoreLabel, 23, true);
    WindowFrames::fixedDialog(this);
    ui_->lengthLabel->setAutoFillBackground(true);
    connect(ui_->nameEdit, &QLineEdit::textChanged, this, &NameDialog::showLength);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

NameDialog::~NameDialog() = default;

QString NameDialog::ask(const NameRequest& request)
{
    ui_->nameEdit->setText(request.name);
    ui_->scoreLabel->setText(scoreText(request.score));
    ui_->placeLabel->setText(tr("You have reached place %1 in the hall of fame!").arg(request.place));
    // No textChanged comes when the request's name equals the text already in the box, such as an
    // empty name at first use; the counter would then keep the form's own text.
    showLength();
    ui_->nameEdit->setFocus();
    ui_->nameEdit->selectAll();
    WindowFrames::centerOnScreen(this);
    exec();
    return ui_->nameEdit->text();
}

// A name longer than the list keeps is cut when stored; the counter warns in red.
void NameDialog::showLength()
{
    const int length = playerNameLength(ui_->nameEdit->text());
    // Copied from the label so that only the Window colour changes; a name of exactly
    // MaxPlayerNameLength still gets the normal one.
    QPalette palette = ui_->lengthLabel->palette();
    palette.setColor(QPalette::Window,
                     length > MaxPlayerNameLength ? QColor(255, 0, 0) : this->palette().color(QPalette::Button));
    ui_->lengthLabel->setPalette(palette);
    ui_->lengthLabel->setText(QStringLiteral("%1/%2").arg(length).arg(MaxPlayerNameLength));
}
