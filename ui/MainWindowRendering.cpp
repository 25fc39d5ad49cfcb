// Showing the game's state: only what changed since the last render is touched, so a
// click or a timer tick stays cheap.
#include "ui/MainWindow.h"

#include "engine/TextFormats.h"
#include "ui/Accessibility.h"
#include "ui/BoardCell.h"
#include "ui/Gauge.h"
#include "ui_MainWindow.h"

#include <QSignalBlocker>
#include <QTimer>

namespace {

void setGauge(Gauge* gauge, const GaugeView& view)
{
    gauge->setProgress(view.value);
    gauge->setBarColour(QColor::fromRgb(view.bar));
    gauge->setBackColour(QColor::fromRgb(view.back));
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

QString MainWindow::statusText(const StatusReading& r)
{
    return tr("Total play time: %1  ·  This game: %2  ·  Moves: %3  ·  Holes: %4/%5  ·  Game number: %6")
        .arg(clockText(r.totalTime), clockText(r.gameTime), zeroPad(r.moveCount, 3), zeroPad(r.holesOnBoard, 2),
             zeroPad(r.holesMade, 2), zeroPad(r.gameNumber, 5));
}

void MainWindow::render()
{
    const GameView view = gameView(game_.state());
    renderBoard(view);
    renderSidePanel(view);
    if (!shown_ || shown_->colourOrder != view.colourOrder)
        renderColourOrder(view);
    renderBlinkTimer(view);
    renderGiftTimer();
    // The mask is the holes, none when there are none (an empty mask would show it all).
    ui_->background->setVisible(view.background && !ui_->background->mask().isEmpty());
    ui_->statusLine->setVisible(view.statusLine);
    if (!shown_ || shown_->status != view.status)
        ui_->statusLine->setText(view.status ? statusText(*view.status) : QString());
    shown_ = view;
    // A clock tick changes no setting: the other windows are told only of a change.
    if (shownSettings_ != game_.state().settings) {
        shownSettings_ = game_.state().settings;
        emit settingsChanged();
    }
}

void MainWindow::renderBoard(const GameView& view)
{
    bool holesChanged = !shown_;
    for (std::size_t i = 0; i < view.cells.size(); ++i) {
        const CellView& cell = view.cells[i];
        BoardCell* button = cells_[i];
        const bool changed = !shown_ || shown_->cells[i] != cell;
        if (!shown_ || shown_->cells[i].picture != cell.picture)
            button->setIcon(cell.picture == NoPicture ? QIcon() : pictures_.icon(cell.picture));
        if (changed)
            button->setContent(cell);
        // A click latches the button before the game has had its say; its state is checked here.
        if (button->isChecked() != cell.pressed)
            button->setChecked(cell.pressed);
        if (button->isVisibleTo(ui_->board) != cell.visible) {
            button->setVisible(cell.visible);
            holesChanged = true;
        }
    }
    if (holesChanged)
        maskBackgroundToHoles(view);
}

// The background lies under the whole board but shows only through holes, so it is drawn
// only there: neither the first paint nor a cell's repaint reads the picture under a ball.
void MainWindow::maskBackgroundToHoles(const GameView& view)
{
    QRegion holes;
    for (std::size_t i = 0; i < view.cells.size(); ++i)
        if (!view.cells[i].visible)
            holes += cells_[i]->geometry();
    ui_->background->setMask(holes);
}

// The side panel's words; each text is made anew only when its figures changed.
void MainWindow::renderSidePanel(const GameView& view)
{
    setGauge(ui_->lifeGauge, view.lifeGauge);
    setGauge(ui_->freeCellsGauge, view.freeCellsGauge);
    setGauge(ui_->recordGauge, view.recordGauge);
    if (!shown_ || shown_->peakLife != view.peakLife)
        setHint(ui_->lifeGauge, tr("The highest in this game was %1%").arg(view.peakLife));
    if (!shown_ || shown_->recordHolder != view.recordHolder)
        setHint(ui_->recordGauge,
                view.recordHolder ? tr("You hold the record!") : tr("Your score as a percentage of the record"));
    if (!shown_ || shown_->score != view.score)
        setText(ui_->scoreLabel, scoreText(view.score));
    if (!shown_ || shown_->hallOfFameFigures != view.hallOfFameFigures) {
        const auto& figures = view.hallOfFameFigures;
        setHint(ui_->scoreLabel, figures ? tr("Record: %1").arg(figures->record) : QString());
        setHint(ui_->hallOfFameButton,
                figures ? tr("To get onto the list\nyou need %n points.", nullptr, figures->threshold) : QString());
    }
    if (!shown_ || shown_->lastGain != view.lastGain)
        setText(ui_->lastGainLabel, tr("+ %1").arg(view.lastGain));
    if (!shown_ || shown_->freeCells != view.freeCells)
        setText(ui_->freeCellsLabel, tr("Free cells: %1").arg(view.freeCells));
    if (ui_->turnSlider->value() != view.turn) {
        const QSignalBlocker blocker(ui_->turnSlider);
        ui_->turnSlider->setValue(view.turn);
    }
    const int turnPicture = view.turn >= 1 ? view.colourOrder[view.turn - 1] : NoPicture;
    const QString turnColour = turnPicture == NoPicture ? QString() : colourName(turnPicture);
    if (ui_->turnSlider->accessibleDescription() != turnColour)
        ui_->turnSlider->setAccessibleDescription(turnColour);
    ui_->soundButton->setChecked(view.soundOn);
}

void MainWindow::renderColourOrder(const GameView& view)
{
    QLabel* images[] = {ui_->colourOrderImage1, ui_->colourOrderImage2, ui_->colourOrderImage3, ui_->colourOrderImage4,
                        ui_->colourOrderImage5};
    for (int p = 0; p < ColourCount; ++p) {
        const int picture = view.colourOrder[p];
        images[p]->setPixmap(picture == NoPicture ? QPixmap() : pictures_.pixmap(picture, devicePixelRatioF()));
        images[p]->setAccessibleName(picture == NoPicture ? QString()
                                                          : tr("Colour %1: %2").arg(p + 1).arg(colourName(picture)));
    }
}

// On some displays the small colour pictures come back garbled after another window covered
// them; drawing them anew mends that.
void MainWindow::redrawColourOrder()
{
    renderColourOrder(shown_ ? *shown_ : gameView(game_.state()));
}

// The blink timer runs only while it can change something: with the option on and the
// life meter in its warning range. An idle game then wakes only for the clock and the gifts.
void MainWindow::renderBlinkTimer(const GameView& view)
{
    const bool wanted = timersStarted_ && view.blinking;
    if (blinkTimer_->isActive() == wanted)
        return;
    if (wanted)
        blinkTimer_->start();
    else
        blinkTimer_->stop();
}

// The gift timer ticks every 2.5 s, but a tick brings a gift only once the countdown has run
// out: until then it sleeps, so an idle game wakes only for the clock. It wakes on the beat it
// has kept since the timers started, so a gift comes at the very tick it would have come at
// had the timer never stopped.
void MainWindow::renderGiftTimer()
{
    const bool wanted = timersStarted_ && game_.giftCanArrive();
    if (giftTimer_->isActive() == wanted)
        return;
    if (wanted)
        giftTimer_->start(GiftInterval - int(giftBeat_.elapsed() % GiftInterval));
    else
        giftTimer_->stop();
}
