/*
 * Builds the about dialog in stages: the constructor sets up the form, the first showing loads the
 * pictures, and setBackdrop, called before each opening, puts the caller's background behind them
 * and centres the window.
 */
#include "ui/uAbout.h"

#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/WindowFrames.h"

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    Form3 = this;
    ui.setupUi(this);
    for (QLabel* line : {ui.lblCopyright, ui.lblVersion, ui.lblMadeWith, ui.lblSoundTools1, ui.lblSoundTools2,
                         ui.lblSoundTools3, ui.lblSoundOwner, ui.lblThanks, ui.lblRecommend})
        setTextColor(line, Qt::white);
    WindowFrames::toolWindow(this);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Its pictures are read when it first opens, not while the game starts.
void TForm3::showEvent(QShowEvent* event)
{
    // Image8 stands for all the pictures: while it has none, nothing has been loaded yet. Later
    // openings skip the block.
    if (ui.Image8->pixmap().isNull()) {
        const qreal ratio = devicePixelRatioF();
        ui.Image1->setPixmap(resourceIcon(QStringLiteral("icon")).pixmap(QSize(32, 32), ratio));
        ui.Image8->setPixmap(resourceIcon(QStringLiteral("banner")).pixmap(QSize(300, 100), ratio));
        QLabel* jewels[] = {ui.Image3, ui.Image4, ui.Image5, ui.Image6, ui.Image7};
        // The resource names count from 1, so i = 0 puts jewel1 into Image3 and i = 4 puts jewel5
        // into Image7.
        for (int i = 0; i < 5; ++i)
            jewels[i]->setPixmap(resourceIcon(QStringLiteral("jewel%1").arg(i + 1)).pixmap(QSize(17, 17), ratio));
    }
    QDialog::showEvent(event);
}

void TForm3::setBackdrop(const QPixmap& background)
{
    ui.Image2->setPixmap(background);
    WindowFrames::centerOnScreen(this);
}
