/*
 * Shows the help text in a modal dialog, reading it from the program's resources.
 */
#include "ui/uHelp.h"

#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/WindowFrames.h"

#include <QFile>

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    Form7 = this;
    ui.setupUi(this);
    ui.RichEdit1->setFont(pixelFont(12, false, QStringLiteral("Liberation Mono")));
    WindowFrames::fixedDialog(this);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// The text is read when the window is first shown, not at start-up.
void TForm7::showEvent(QShowEvent* event)
{
    // An empty document means nothing has been loaded. If the resource cannot be opened the box
    // stays empty, and the next showing tries again. The window is centred only on this path.
    if (ui.RichEdit1->document()->isEmpty()) {
        QFile file(QStringLiteral(":/help/help.txt"));
        if (file.open(QIODevice::ReadOnly))
            ui.RichEdit1->setPlainText(QString::fromUtf8(file.readAll()));
        WindowFrames::centerOnScreen(this);
    }
    QDialog::showEvent(event);
}
