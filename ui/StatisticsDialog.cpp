#include "ui/StatisticsDialog.h"

#include "engine/TextFormats.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_StatisticsDialog.h"

namespace {

// A right-aligned figure keeps its right edge and grows to the left when its text is longer.
void setFigure(QLabel* label, const QString& text)
{
    const int rightEdge = label->geometry().right() + 1;
    label->setText(text);
    const int width = std::max(label->minimumWidth(), label->fontMetrics().horizontalAdvance(text) + 2);
    label->setGeometry(rightEdge - width, label->y(), width, label->height());
}

}  // namespace

StatisticsDialog::StatisticsDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::StatisticsDialog>())
{
    ui_->setupUi(this);
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    setPixelFont(ui_->titleLabel, 31);
    setPixelFont(ui_->gameNumberLabel, 13, true);
    for (QLabel* figure : {ui_->scoreLabel, ui_->movesLabel, ui_->holesLabel, ui_->gameTimeLabel}) {
        setPixelFont(figure, 20, true);
        figure->setMinimumWidth(figure->width());
    }
    WindowFrames::toolWindow(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

StatisticsDialog::~StatisticsDialog() = default;

void StatisticsDialog::showStatistics(const GameStatistics& statistics)
{
    ui_->gameNumberLabel->setText(tr("About game %1").arg(zeroPad(statistics.gameNumber, 3)));
    setFigure(ui_->scoreLabel, QString::number(statistics.score).rightJustified(5, QLatin1Char('0')));
    setFigure(ui_->movesLabel, zeroPad(statistics.moves, 3));
    setFigure(ui_->holesLabel,
              zeroPad(statistics.holesOnBoard, 3) + QStringLiteral(" / ") + zeroPad(statistics.holesMade, 3));
    setFigure(ui_->gameTimeLabel, clockText(statistics.gameTime));
    describeFigures();
    WindowFrames::centerOnScreen(this);
    exec();
}

// Each figure is labelled by its caption, so a screen reader opening the dialog finds no
// loose text to read out: the description, which it reads instead, is every line of it.
void StatisticsDialog::describeFigures()
{
    QStringList lines{ui_->gameNumberLabel->text()};
    const std::pair<QLabel*, QLabel*> figures[] = {{ui_->scoreCaption, ui_->scoreLabel},
                                                   {ui_->movesCaption, ui_->movesLabel},
                                                   {ui_->holesCaption, ui_->holesLabel},
                                                   {ui_->gameTimeCaption, ui_->gameTimeLabel}};
    for (auto [caption, figure] : figures)
        lines << caption->text() + QLatin1Char(' ') + figure->text();
    setAccessibleDescription(lines.join(QStringLiteral(". ")) + QLatin1Char('.'));
}
