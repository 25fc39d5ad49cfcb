#include "ui/HelpDialog.h"

#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_HelpDialog.h"

#include <QFile>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>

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
        QFile file(QStringLiteral(":/help/%1.txt").arg(nameInLanguage(QStringLiteral("help"))));
        if (file.open(QIODevice::ReadOnly))
            ui_->text->setPlainText(QString::fromUtf8(file.readAll()));
        fitLongestLine();
    }
    QDialog::showEvent(event);
}

// The box holds the text's longest lines only just, and the face's rounding at some screen
// scales makes them a pixel or two too wide: rather than let such a line break in two, the
// letters close up by a tenth of a pixel at a time until it fits.
void HelpDialog::fitLongestLine()
{
    QTextDocument* document = ui_->text->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    QTextBlock longest = document->begin();
    for (QTextBlock block = longest; block.isValid(); block = block.next())
        if (block.length() > longest.length())
            longest = block;
    QFont font = ui_->text->font();
    for (int step = 0; step < 10; ++step) {
        layout->blockBoundingRect(longest);  // lays the line out at the current spacing
        if (longest.layout()->lineCount() <= 1)
            return;
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - 0.1);
        ui_->text->setFont(font);
    }
}

void HelpDialog::showHelp()
{
    WindowFrames::centerOnScreen(this);
    exec();
}
