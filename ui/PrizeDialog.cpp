#include "ui/PrizeDialog.h"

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

void PrizeDialog::showPrize(const QIcon& picture, const QString& text)
{
    ui_->prizePicture->clear();
    ui_->prizePicture->setPixmap(picture.pixmap(BoardPictures::Size, devicePixelRatioF()));
    ui_->prizeText->setText(text);
    ui_->prizeText->adjustSize();
    exec();
}
