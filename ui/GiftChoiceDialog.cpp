/*
 * Shows the five fixed gifts as a modal choice and turns the checked radio button into an index.
 * That index is the shared key: it picks the radio button, its picture and the result.
 */
#include "ui/GiftChoiceDialog.h"

#include "engine/Cell.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_GiftChoiceDialog.h"

GiftChoiceDialog::GiftChoiceDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::GiftChoiceDialog>())
{
    ui_->setupUi(this);
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    WindowFrames::toolWindow(this);
    move(140, 140);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

GiftChoiceDialog::~GiftChoiceDialog() = default;

// The five gift pictures are read when the dialog first opens.
void GiftChoiceDialog::showEvent(QShowEvent* event)
{
    // The first picture stands for all five, since they are set together; while it is null, the
    // next opening loads them again.
    if (ui_->clearHolesPicture->pixmap().isNull()) {
        QLabel* pictures[] = {ui_->clearHolesPicture, ui_->life3Picture, ui_->life5Picture, ui_->tenHolesPicture,
                              ui_->pointsPicture};
        for (int i = 0; i < FixedGifts; ++i)
            pictures[i]->setPixmap(picture(QStringLiteral("gift%1").arg(nthGift(i)), devicePixelRatioF()));
    }
    QDialog::showEvent(event);
}

int GiftChoiceDialog::choose()
{
    exec();
    // The result of exec() is not looked at, so the checked button counts even after a cancel.
    const QRadioButton* items[] = {ui_->clearHolesChoice, ui_->life3Choice, ui_->life5Choice, ui_->tenHolesChoice,
                                   ui_->pointsChoice};
    for (int i = 0; i < FixedGifts; ++i)
        if (items[i]->isChecked())
            return i;
    return 0;
}
