#include "ui/uStat.h"

#include "ui/Forms.h"
#include "ui/WindowFrames.h"

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    Form6 = this;
    ui.setupUi(this);
    WindowFrames::toolWindow(this);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm6::showStatistics(const StatisticsTexts& texts)
{
    ui.lblJatexam->setText(texts.lblJatexam);
    ui.lblScore->setText(texts.lblScore);
    ui.lblSteps->setText(texts.lblSteps);
    ui.lblblackholes->setText(texts.lblblackholes);
    ui.lblgametime->setText(texts.lblgametime);
    WindowFrames::centerOnScreen(this);
    exec();
}
