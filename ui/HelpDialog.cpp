#include "ui/HelpDialog.h"

#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_HelpDialog.h"

#include <QFile>

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::HelpDialog>())
{
    ui_->setupUi(this);
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    WindowFrames::fixedDialog(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

HelpDialog::~HelpDialog() = default;

// The text, and the fixed-width face it is shown in, are read when the window is first
// shown, not at start-up.
void HelpDialog::showEvent(QShowEvent* event)
{
    if (ui_->text->document()->isEmpty()) {
        ui_->text->setFont(pixelFont(12, false, QStringLiteral("Liberation Mono")));
        QFile file(QStringLiteral(":/help/help.txt"));
        if (file.open(QIODevice::ReadOnly))
            ui_->text->setPlainText(QString::fromUtf8(file.readAll()));
    }
    QDialog::showEvent(event);
}

void HelpDialog::showHelp()
{
    WindowFrames::centerOnScreen(this);
    exec();
}
