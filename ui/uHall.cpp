/*
 * Shows the best results in a grid whose items are made on first use and only rewritten
 * afterwards. The main window calls writeHeaders and FillHallGrid before showing it, and
 * FillHallGrid again when the game reports a changed list. The stay-on-top box here and its twin
 * in the settings dialog set each other.
 */
#include "ui/uHall.h"

#include "records/HiScore.h"
#include "ui/Forms.h"
#include "ui/WindowFrames.h"
#include "ui/uMain.h"
#include "ui/uOptions.h"

#include <QLocale>

namespace {

constexpr int ColumnWidths[] = {30, 141, 78, 74, 58, 59, 54};

// Callers can set the text without a null check, because a missing item is created with its look
// and handed to the grid, which then owns it. Row 0 and column 0 look like headings.
QTableWidgetItem* cell(QTableWidget* grid, int row, int col)
{
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        if (row == 0 || col == 0) {
            item->setBackground(grid->palette().button());
            item->setTextAlignment(Qt::AlignCenter);
        } else if (col >= 2) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        grid->setItem(row, col, item);
    }
    return item;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    Form2 = this;
    ui.setupUi(this);
    WindowFrames::toolWindow(this);
    setModal(false);
    move(0, 0);
    // Qt counts the grid line inside a cell; the widths and the row height are without it.
    for (int col = 0; col < 7; ++col)
        ui.StringGrid1->setColumnWidth(col, ColumnWidths[col] + 1);
    for (int row = 0; row < 11; ++row)
        ui.StringGrid1->setRowHeight(row, 17 + 1);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    connect(ui.CheckBox1, &QCheckBox::toggled, this, &TForm2::CheckBox1Click);
}

void TForm2::writeHeaders()
{
    const QString headers[] = {QStringLiteral("A játékos neve"), QStringLiteral("Pont"), QStringLiteral("Dátum"),
                               QStringLiteral("Lépés"), QStringLiteral("Lyukak"), QStringLiteral("Ajándék")};
    for (int col = 1; col <= 6; ++col)
        cell(ui.StringGrid1, 0, col)->setText(headers[col - 1]);
}

void TForm2::FillHallGrid()
{
    const QLocale locale = QLocale::system();
    // The entries count from 1, so entry i lands in row i, just below the header row 0.
    for (int i = 1; i <= HiScoreEntries; ++i) {
        const THiScoreRec& entry = Form1->HiScores[i];
        const QDate date = daysToDate(entry.PlayDate);
        cell(ui.StringGrid1, i, 0)->setText(QString::number(i));
        cell(ui.StringGrid1, i, 1)->setText(entry.PlayerName);
        cell(ui.StringGrid1, i, 2)->setText(QString::number(pointsToInt(entry.Points)));
        // An entry without a valid date gets a blank cell.
        cell(ui.StringGrid1, i, 3)->setText(date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString());
        cell(ui.StringGrid1, i, 4)->setText(QString::number(entry.Moves));
        cell(ui.StringGrid1, i, 5)->setText(QString::number(entry.Holes));
        cell(ui.StringGrid1, i, 6)->setText(QString::number(entry.Gifts));
    }
}

void TForm2::CheckBox1Click(bool checked)
{
    // Qt hides a visible window when its flags change, so it has to be shown again. A hidden
    // window must stay hidden.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, checked);
    if (wasVisible)
        show();
    // The settings dialog may not exist yet. Setting a box to the state it already has emits
    // nothing, which ends the exchange between the two boxes.
    if (Form10)
        Form10->ui.CheckBox2->setChecked(checked);
}

void TForm2::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Form1 is null once the main window is gone.
    if (Form1)
        Form1->ui.bntHall->setChecked(false);
}
