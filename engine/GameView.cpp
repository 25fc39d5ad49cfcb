/*
 * Derives what the window shows from the game state, without changing that state. Each call builds
 * a fresh view: cells and colour order become pictures, while life, free cells and score become
 * percentage bars. Small helpers translate a single cell or bar, and the settings decide which
 * parts are switched on.
 */
#include "engine/GameView.h"

#include <QtMath>

namespace {

CellView cellView(const GameState& state, Cell cell)
{
    const quint8 code = state.board[cell];
    CellView view;
    if (code == Hole)
        view.visible = false;
    else if (isBall(code))
        view.picture = ballPicture(code);
    else if (isGift(code))
        view.picture = giftPicture(code);
    // Comes after the ordinary picture, so the fatal ball covers a gift as well as an empty cell.
    if (state.fatalStep && state.fatalStep->target == cell && state.fatalStep->codeBelow == code)
        view.picture = ballPicture(state.fatalStep->colour);
    view.pressed = state.selection.ballSelected && state.selection.cell == cell;
    return view;
}

GaugeView lifeGauge(const GameState& state)
{
    const bool warning = state.lifeWarningLit;
    return {state.lifeShown(), warning ? Colours::Red : Colours::Black, warning ? Colours::Maroon : Colours::White};
}

int freeCellsLeft(const GameState& state)
{
    return AvailableCells - state.holesOnBoard;
}

GaugeView freeCellsGauge(const GameState& state)
{
    // Formed in integers, then scaled; an exact half never occurs.
    return {qRound(freeCellsLeft(state) * 100 * (1.0 / AvailableCells)), Colours::Black, Colours::White};
}

}  // namespace

GaugeView recordGauge(qint32 score, double record)
{
    // The tiny term keeps the division defined for a record of 0; it also makes an exact
    // fraction of the record show one percent less.
    const long double share = (long double)score / ((long double)record + 0.00000001L) * 100.0L;
    // The cast drops the fraction: 999 points against a record of 1000 come to 99.9 and show 99. A
    // score of twice the record is held at 100.
    int value = int(std::clamp<long double>(share, 0, 100));
    if (value == 100 && score < record)
        value = 99;
    return {value, value == 100 ? Colours::Lime : Colours::Black, Colours::White};
}

GameView gameView(const GameState& state)
{
    GameView view;
    state.board.forEachCell([&](Cell cell) { view.cells[cellIndex(cell)] = cellView(state, cell); });
    // A position that has no colour yet holds 0 and gets no picture.
    for (int p = 0; p < ColourCount; ++p)
        view.colourOrder[p] = state.colourOrder[p] >= 1 ? ballPicture(state.colourOrder[p]) : NoPicture;
    view.turn = state.turn;

    view.lifeGauge = lifeGauge(state);
    view.freeCellsGauge = freeCellsGauge(state);
    view.recordGauge = recordGauge(state.score, state.hallOfFame.front().points);

    view.peakLife = state.peakLife;
    // Read from the finished gauge, so this flag and the lime bar agree.
    view.recordHolder = view.recordGauge.value == 100;
    view.score = state.score;
    view.lastGain = state.lastGain;
    view.freeCells = freeCellsLeft(state);
    view.hallOfFameFigures = state.hallOfFameFigures;
    view.status = state.status;

    const Settings& settings = state.settings;
    view.background = settings.background;
    view.statusLine = settings.statusBar;
    view.soundOn = settings.soundEffects;
    // With the setting on, a life of 5 blinks and a life of 6 does not.
    view.blinking = settings.blinkWarning && state.lifeLow();
    return view;
}
