/*
 * Shows a gift picker whose answer stays in the radio buttons: BitBtn1 only accepts the dialog,
 * and selectedIndex turns the checked button into a zero-based number.
 */
#include "ui/uSelect.h"

#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/WindowFrames.h"

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    Form8 = this;
    ui.setupUi(this);
    WindowFrames::toolWindow(this);
    move(140, 140);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// The five gift pictures are read when the dialog first opens.
void TForm8::showEvent(QShowEvent* event)
{
    if (ui.Image1->pixmap().isNull()) {
        // Image5 stands before Image4 on purpose of the numbering: i = 3 puts gift13 in Image5,
        // and i = 4 puts gift14 in Image4.
        QLabel* pictures[] = {ui.Image1, ui.Image2, ui.Image3, ui.Image5, ui.Image4};  // codes 10..14
        for (int i = 0; i < 5; ++i)
            pictures[i]->setPixmap(
                resourceIcon(QStringLiteral("gift%1").arg(10 + i)).pixmap(ImageList::Size, devicePixelRatioF()));
    }
    QDialog::showEvent(event);
}

int TForm8::selectedIndex() const
{
    const QRadioButton* items[] = {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3, ui.RadioButton4, ui.RadioButton5};
    for (int i = 0; i < 5; ++i)
        if (items[i]->isChecked())
            return i;
    // With no button checked, the result is the same as for RadioButton1.
    return 0;
}
