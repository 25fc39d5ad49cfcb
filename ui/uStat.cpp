/*
 * Fills a dialog with end-of-game figures and blocks until it closes; the constructor sets the
 * fonts and minimum widths that the later label fitting measures against.
 */
#include "ui/uStat.h"

#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/WindowFrames.h"

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    Form6 = this;
    ui.setupUi(this);
    setPixelFont(ui.Label4, 31);
    setPixelFont(ui.lblJatexam, 13, true);
    for (QLabel* figure : {ui.lblScore, ui.lblSteps, ui.lblblackholes, ui.lblgametime})
        setPixelFont(figure, 20, true);
    WindowFrames::toolWindow(this);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // The starting width becomes the floor, so a label widened by a long text can shrink back to
    // it later.
    for (QLabel* figure : {ui.lblScore, ui.lblSteps, ui.lblblackholes, ui.lblgametime})
        figure->setMinimumWidth(figure->width());
}

namespace {

// A right-aligned figure keeps its right edge and grows to the left when its text is longer.
void setFigure(QLabel* label, const QString& text)
{
    // QRect::right() is left + width - 1, hence the + 1.
    const int rightEdge = label->geometry().right() + 1;
    label->setText(text);
    // With rightEdge 200, minimum 60 and a 75-pixel text, width is 77 and the label starts at x =
    // 123.
    const int width = std::max(label->minimumWidth(), label->fontMetrics().horizontalAdvance(text) + 2);
    label->setGeometry(rightEdge - width, label->y(), width, label->height());
}

}  // namespace

void TForm6::showStatistics(const StatisticsTexts& texts)
{
    ui.lblJatexam->setText(texts.lblJatexam);
    setFigure(ui.lblScore, texts.lblScore);
    setFigure(ui.lblSteps, texts.lblSteps);
    setFigure(ui.lblblackholes, texts.lblblackholes);
    setFigure(ui.lblgametime, texts.lblgametime);
    WindowFrames::centerOnScreen(this);
    exec();
}
