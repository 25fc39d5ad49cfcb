/*
 * Fills a dialog built from its form class in three stages. The constructor sets the version text,
 * the colours and the OK button; the first show event loads the pictures; showOver() puts in the
 * backdrop, centres the box and runs it modally, so the call returns once the box is closed.
 */
#include "ui/AboutDialog.h"

#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Version.h"
#include "ui/WindowFrames.h"
#include "ui_AboutDialog.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::AboutDialog>())
{
    ui_->setupUi(this);
    ui_->versionLabel->setText(tr("Version: %1 (Win95)").arg(QStringLiteral(BIMBULA_VERSION)));
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    for (QLabel* line :
         {ui_->copyrightLabel, ui_->versionLabel, ui_->madeWithLabel, ui_->soundToolsLabel1, ui_->soundToolsLabel2,
          ui_->soundToolsLabel3, ui_->soundOwnerLabel, ui_->thanksLabel, ui_->recommendLabel})
        setTextColour(line, Qt::white);
    WindowFrames::toolWindow(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutDialog::~AboutDialog() = default;

// Its pictures are read when it first opens, not while the game starts.
void AboutDialog::showEvent(QShowEvent* event)
{
    // The banner's pixmap doubles as the mark that the pictures are loaded: later openings skip
    // the block and keep pictures made for the first opening's pixel ratio.
    if (ui_->banner->pixmap().isNull()) {
        const qreal ratio = devicePixelRatioF();
        ui_->icon->setPixmap(picture(QStringLiteral("icon"), ratio));
        ui_->banner->setPixmap(picture(QStringLiteral("banner"), ratio));
        QLabel* jewels[] = {ui_->jewel1, ui_->jewel2, ui_->jewel3, ui_->jewel4, ui_->jewel5};
        for (int i = 0; i < int(std::size(jewels)); ++i)
            jewels[i]->setPixmap(picture(QStringLiteral("jewel%1").arg(i + 1), ratio));
    }
    QDialog::showEvent(event);
}

void AboutDialog::showOver(const QPixmap& backdrop)
{
    ui_->backdrop->setPixmap(backdrop);
    WindowFrames::centerOnScreen(this);
    exec();
}
