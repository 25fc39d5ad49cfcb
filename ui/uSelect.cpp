#include "ui/uSelect.h"

#include "ui/Forms.h"
#include "ui/WindowFrames.h"

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    Form8 = this;
    ui.setupUi(this);
    WindowFrames::toolWindow(this);
    move(140, 140);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

int TForm8::selectedIndex() const
{
    const QRadioButton* items[] = {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3, ui.RadioButton4, ui.RadioButton5};
    for (int i = 0; i < 5; ++i)
        if (items[i]->isChecked())
            return i;
    return 0;
}
