#include "ui/uAbout.h"

#include "ui/Fonts.h"
#include "ui/Forms.h"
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

void TForm3::setBackdrop(const QPixmap& background)
{
    ui.Image2->setPixmap(background);
    WindowFrames::centerOnScreen(this);
}
