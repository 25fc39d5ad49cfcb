#include "ui/HallOfFameWindow.h"

#include "ui/FixedCellHeaders.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_HallOfFameWindow.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLocale>
#include <QTimer>

namespace {

// The place column, then the name, points, date, moves, holes and gifts.
constexpr int PlaceWidth = 30;
constexpr int ColumnWidths[] = {141, 78, 74, 58, 59, 54};
constexpr int RowHeight = 17;

QTableWidgetItem* cell(QTableWidget* table, int row, int col)
{
    QTableWidgetItem* item = table->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        if (col >= 1)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, col, item);
    }
    return item;
}

}  // namespace

// A window of its own, not one of the main window's: the main window may cover it.
HallOfFameWindow::HallOfFameWindow(MainWindow& main) : main_(main), ui_(std::make_unique<Ui::HallOfFameWindow>())
{
    ui_->setupUi(this);
    ui_->okButton->setIcon(pictureIcon(QStringLiteral("glyph_ok")));
    setWindowFlags(frame(false));
    setFixedSize(size());
    setModal(false);
    move(0, 0);
    setUpTable();
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->onTopBox, &QCheckBox::toggled, this,
            [this](bool onTop) { main_.editSettings([onTop](Settings& s) { s.hallOfFameOnTop = onTop; }); });
    render();
}

HallOfFameWindow::~HallOfFameWindow() = default;

// Qt counts the grid line inside a cell; the widths and the row height are without it.
void HallOfFameWindow::setUpTable()
{
    QTableWidget* table = ui_->table;
    table->setColumnCount(int(std::size(ColumnWidths)));
    table->setRowCount(HallOfFameSize);
    // The headings and the places are the table's headers, so assistive technology reads them
    // as such, in the look of the fixed cells they stand for.
    setFixedCellHeaders(table);
    table->horizontalHeader()->setFixedHeight(RowHeight + 1);
    table->verticalHeader()->setFixedWidth(PlaceWidth + 1);
    for (int col = 0; col < int(std::size(ColumnWidths)); ++col)
        table->setColumnWidth(col, ColumnWidths[col] + 1);
    for (int row = 0; row < HallOfFameSize; ++row)
        table->setRowHeight(row, RowHeight + 1);
    table->installEventFilter(this);
}

bool HallOfFameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt tells of the table's focus once this is handled, and a screen reader then says the
    // table's size but not where the keyboard is; the cell's focus comes after it.
    if (watched == ui_->table && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &HallOfFameWindow::tellCurrentCell);
    return QDialog::eventFilter(watched, event);
}

void HallOfFameWindow::tellCurrentCell()
{
    QTableWidget* table = ui_->table;
    if (!table->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    if (QAccessibleInterface* cell = view->tableInterface()->cellAt(table->currentRow(), table->currentColumn())) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void HallOfFameWindow::writeHeaders()
{
    const QString headers[] = {tr("Player's name"), tr("Points"), tr("Date"), tr("Moves"), tr("Holes"), tr("Gifts")};
    ui_->table->setHorizontalHeaderLabels(QStringList(std::begin(headers), std::end(headers)));
}

// The keyboard starts on the first entry.
void HallOfFameWindow::showList()
{
    writeHeaders();
    showEntries(main_.game().state().hallOfFame);
    ui_->table->setCurrentCell(0, 0);
    ui_->table->setFocus();
    show();
}

void HallOfFameWindow::showEntries(const HallOfFame& table)
{
    // The player's own short date format; C and POSIX have none of their own, so there it is
    // the game language's.
    const QLocale system = QLocale::system();
    const QLocale locale = system.language() == QLocale::C ? QLocale() : system;
    for (int place = 1; place <= HallOfFameSize; ++place) {
        const HallOfFameEntry& entry = table[place - 1];
        const QDate date = daysToDate(entry.date);
        const int row = place - 1;
        ui_->table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(place)));
        cell(ui_->table, row, 0)->setText(entry.name);
        cell(ui_->table, row, 1)->setText(QString::number(pointsToInt(entry.points)));
        cell(ui_->table, row, 2)->setText(date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString());
        cell(ui_->table, row, 3)->setText(QString::number(entry.moves));
        cell(ui_->table, row, 4)->setText(QString::number(entry.holes));
        cell(ui_->table, row, 5)->setText(QString::number(entry.gifts));
    }
}

void HallOfFameWindow::render()
{
    const bool onTop = main_.game().state().settings.hallOfFameOnTop;
    if (ui_->onTopBox->isChecked() != onTop) {
        const QSignalBlocker blocker(ui_->onTopBox);
        ui_->onTopBox->setChecked(onTop);
    }
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // New flags make a new native window, hidden for a moment: it is not hidden for the
    // player, and it keeps its place.
    const bool wasVisible = isVisible();
    const QPoint place = pos();
    restacking_ = true;
    setWindowFlags(frame(onTop));
    move(place);
    if (wasVisible)
        show();
    restacking_ = false;
}

// Kept on top it is a small-caption tool window. Under X11 a tool window stays above the
// program's other windows in many window managers, so there it has an ordinary frame while
// it is not kept on top; under Windows a tool window of its own can be covered.
Qt::WindowFlags HallOfFameWindow::frame(bool onTop)
{
#ifdef Q_OS_WIN
    const Qt::WindowType type = Qt::Tool;
#else
    const Qt::WindowType type = onTop ? Qt::Tool : Qt::Window;
#endif
    Qt::WindowFlags flags = type | WindowFrames::FixedFrameHints;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

void HallOfFameWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!restacking_)
        emit hidden();
}
