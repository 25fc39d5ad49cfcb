#include "ui/StatisticsDialog.h"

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

void StatisticsDialog::showStatistics(const StatisticsTexts& texts)
{
    ui_->gameNumberLabel->setText(texts.gameNumber);
    setFigure(ui_->scoreLabel, texts.score);
    setFigure(ui_->movesLabel, texts.moves);
    setFigure(ui_->holesLabel, texts.holes);
    setFigure(ui_->gameTimeLabel, texts.gameTime);
    WindowFrames::centerOnScreen(this);
    exec();
}
