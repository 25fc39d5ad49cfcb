/*
 * Shows one picture and its text in a modal dialog. The same window is refilled at each call, and
 * showPrize returns only once it is closed.
 */
#include "ui/uGenerate.h"

#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/WindowFrames.h"

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    Form9 = this;
    ui.setupUi(this);
    WindowFrames::toolWindow(this);
    move(195, 261);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm9::showPrize(const QIcon& picture, const QString& text)
{
    ui.Image1->clear();
    ui.Image1->setPixmap(picture.pixmap(ImageList::Size, devicePixelRatioF()));
    ui.Label1->setText(text);
    ui.Label1->adjustSize();
    exec();
}
