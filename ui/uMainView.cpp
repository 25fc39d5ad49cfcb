// Rendering of the game's state: only what changed is touched, so a click stays cheap.
#include "ui/uMain.h"

#include <QSignalBlocker>
#include <QToolButton>

namespace {

void setGauge(TGauge* gauge, const GaugeView& view)
{
    // fromRgb takes a packed colour and ignores its alpha.
    gauge->setProgress(view.value);
    gauge->setForeColor(QColor::fromRgb(view.bar));
    gauge->setBackColor(QColor::fromRgb(view.back));
    if (gauge->toolTip() != view.hint)
        gauge->setToolTip(view.hint);
}

void setText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

void setHint(QWidget* widget, const QString& text)
{
    if (widget->toolTip() != text)
        widget->setToolTip(text);
}

}  // namespace

// Data runs one way, from view to the widgets. A state changed only in a widget is overwritten
// here, so a handler must change view before calling this.
void TForm1::syncView()
{
    syncCells();
    syncGauges();
    syncColorOrder(false);

    setText(ui.lblScore, view.lblScore);
    setHint(ui.lblScore, view.lblScoreHint);
    setHint(ui.bntHall, view.bntHallHint);
    setText(ui.pluslabel, view.pluslabel);
    setText(ui.Label1, view.Label1);
    ui.StatusBar1->setText(view.StatusBar1);
    if (ui.TrackBar1->value() != view.TrackBar1) {
        // Without the blocker, drawing the state would send valueChanged as if the player had
        // moved the slider.
        const QSignalBlocker blocker(ui.TrackBar1);
        ui.TrackBar1->setValue(view.TrackBar1);
    }

    ui.Image1->setVisible(view.backgroundVisible);
    ui.StatusBar1->setVisible(view.statusBarVisible);
    ui.btnSound->setChecked(view.soundButtonPressed);
}

// The blink timer runs only while it can change something: with the option on and the
// life meter in its warning range. An idle game then wakes only for the clock and the gifts.
void TForm1::syncBlinkTimer()
{
    // A life value of 5 lets the timer run; 6 stops it. Before startTimers it never runs.
    const bool wanted = timersStarted && view.blinkTimerRunning && view.LifeMeter.value < 6;
    // Starting a running timer begins its interval again, so frequent redraws would keep putting
    // off the blink. It is touched only when the wanted state differs.
    if (Timer3.isActive() != wanted) {
        if (wanted)
            Timer3.start();
        else
            Timer3.stop();
    }
}

void TForm1::syncCells()
{
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            const CellView& cell = view.cell(col, row);
            QToolButton* button = Buttons[col][row];
            // The remembered number must change together with the icon, or later redraws would
            // skip a cell that is out of date.
            if (shownCellPictures[col][row] != cell.picture) {
                button->setIcon(cell.picture == NoPicture ? QIcon() : ImageList1.icon(cell.picture));
                shownCellPictures[col][row] = cell.picture;
            }
            // The widget's own state is compared, not a remembered one, since a click may have
            // toggled the button.
            if (button->isChecked() != cell.pressed)
                button->setChecked(cell.pressed);
            // isVisibleTo answers for the button within the panel even while the window is hidden,
            // when isVisible would be false for every cell.
            if (button->isVisibleTo(ui.Panel1) != cell.visible)
                button->setVisible(cell.visible);
        }
}

void TForm1::syncGauges()
{
    setGauge(ui.LifeMeter, view.LifeMeter);
    // Follows the life value, so each redraw of the gauges also decides whether the blinking goes
    // on.
    syncBlinkTimer();
    setGauge(ui.Gauge1, view.Gauge1);
    setGauge(ui.RecScorePointer, view.RecScorePointer);
}

// With force, all labels get their picture again even if the remembered number is the same;
// otherwise only changed ones do.
void TForm1::syncColorOrder(bool force)
{
    // The null at index 0 lets p index the labels and view.colorPictures alike.
    QLabel* images[ColorCount + 1] = {nullptr, ui.color1, ui.color2, ui.color3, ui.color4, ui.color5};
    for (int p = 1; p <= ColorCount; ++p) {
        const int picture = view.colorPictures[p];
        if (!force && shownColorPictures[p] == picture)
            continue;
        shownColorPictures[p] = picture;
        images[p]->setPixmap(picture == NoPicture ? QPixmap() : ImageList1.pixmap(picture, devicePixelRatioF()));
    }
}
