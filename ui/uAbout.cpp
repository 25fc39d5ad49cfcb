#include "ui/uAbout.h"

#include "ui/Forms.h"
#include "ui/WindowFrames.h"

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    Form3 = this;
    ui.setupUi(this);
    WindowFrames::toolWindow(this);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm3::setBackdrop(const QPixmap& background)
{
    ui.Image2->setPixmap(background);
    WindowFrames::centerOnScreen(this);
}
