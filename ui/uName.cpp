/*
 * Asks for a name in a modal dialog with a live length counter. askName ignores how the dialog was
 * closed and returns whatever the box then holds.
 */
#include "ui/uName.h"

#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/WindowFrames.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    Form4 = this;
    ui.setupUi(this);
    setPixelFont(ui.lblScore, 23, true);
    WindowFrames::fixedDialog(this);
    ui.lblPos->setAutoFillBackground(true);
    connect(ui.Edit1, &QLineEdit::textChanged, this, &TForm4::ChangeText);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

QString TForm4::askName(const NameDialogTexts& texts)
{
    ui.Edit1->setText(texts.name);
    ui.lblScore->setText(texts.score);
    ui.Label1->setText(texts.placeText);
    // Setting the same text again emits no textChanged, so the counter is refreshed by hand.
    ChangeText();
    ui.Edit1->setFocus();
    ui.Edit1->selectAll();
    WindowFrames::centerOnScreen(this);
    exec();
    return ui.Edit1->text();
}

void TForm4::ChangeText()
{
    const int n = int(ui.Edit1->text().size());
    QPalette palette = ui.lblPos->palette();
    // With 25 characters the counter keeps the normal colour; the 26th turns it red.
    palette.setColor(QPalette::Window, n > 25 ? QColor(255, 0, 0) : this->palette().color(QPalette::Button));
    ui.lblPos->setPalette(palette);
    ui.lblPos->setText(QStringLiteral("%1/25").arg(n));
}
