/*
 * Tells the player what a gift brought, as a picture and a line of text in a modal window. The
 * frame, place and button are set up once; showing a prize swaps the contents and blocks until the
 * window is closed.
 */
#include "ui/PrizeDialog.h"

#include "engine/Cell.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_PrizeDialog.h"

PrizeDialog::PrizeDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::PrizeDialog>())
{
    ui_->setupUi(this);
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    WindowFrames::toolWindow(this);
    move(195, 261);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

PrizeDialog::~PrizeDialog() = default;

QString PrizeDialog::prizeText(quint8 gift)
{
    switch (gift) {
    case ClearHolesGift:
        return tr("All holes cleared.");
    case Life3Gift:
        return tr("+3 percent of life.");
    case Life5Gift:
        return tr("+5 percent of life.");
    case TenHolesGift:
        return tr("+10 holes at random");
    case PointsGift:
        return tr("5000 points as a reward.");
    }
    // An unknown gift number gets an empty text, and the window still opens.
    return {};
}

void PrizeDialog::showPrize(const QIcon& picture, quint8 gift)
{
    ui_->prizePicture->clear();
    ui_->prizePicture->setPixmap(picture.pixmap(BoardPictures::Size, devicePixelRatioF()));
    ui_->prizeText->setText(prizeText(gift));
    // The texts differ in length, so the label is fitted anew each time.
    ui_->prizeText->adjustSize();
    exec();
}
