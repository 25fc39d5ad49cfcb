#include "engine/GameView.h"

#include "engine/TextFormats.h"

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
    if (state.fatalStep && state.fatalStep->target == cell && state.fatalStep->codeBelow == code)
        view.picture = ballPicture(state.fatalStep->colour);
    view.pressed = state.selection.ballSelected && state.selection.cell == cell;
    return view;
}

GaugeView lifeGauge(const GameState& state)
{
    const bool warning = state.lifeWarningLit;
    return {state.lifeShown(), warning ? Colours::Red : Colours::Black, warning ? Colours::Maroon : Colours::White,
            QStringLiteral("Ebben a játékban %1% volt a legmagasabb").arg(state.peakLife)};
}

int freeCellsLeft(const GameState& state)
{
    return AvailableCells - state.holesOnBoard;
}

GaugeView freeCellsGauge(const GameState& state)
{
    // Formed in integers, then scaled; an exact half never occurs.
    return {qRound(freeCellsLeft(state) * 100 * (1.0 / AvailableCells)), Colours::Black, Colours::White, {}};
}

QString statusText(const StatusReading& r)
{
    return QStringLiteral("Teljes játékidő: ") + clockText(r.totalTime)
           + QStringLiteral("  ·  Aktuális játék ideje: ") + clockText(r.gameTime)
           + QStringLiteral("  ·  Lépések: ") + zeroPad(r.moveCount, 3)
           + QStringLiteral("  ·  Lyukak: ") + zeroPad(r.holesOnBoard, 2) + u'/' + zeroPad(r.holesMade, 2)
           + QStringLiteral("  ·  Játék száma: ") + zeroPad(r.gameNumber, 5);
}

}  // namespace

GaugeView recordGauge(qint32 score, double record)
{
    // The tiny term keeps the division defined for a record of 0; it also makes an exact
    // fraction of the record show one percent less.
    const long double share = (long double)score / ((long double)record + 0.00000001L) * 100.0L;
    int value = int(std::clamp<long double>(share, 0, 100));
    if (value == 100 && score < record)
        value = 99;
    if (value == 100)
        return {value, Colours::Lime, Colours::White, QStringLiteral("Ön a rekorder!")};
    return {value, Colours::Black, Colours::White, QStringLiteral("Hány százaléka az Ön pontja a rekordpontnak")};
}

GameView gameView(const GameState& state)
{
    GameView view;
    state.board.forEachCell([&](Cell cell) {
        view.cells[cellIndex(cell)] = cellView(state, cell);
    });
    for (int p = 0; p < ColourCount; ++p)
        view.colourOrder[p] = state.colourOrder[p] >= 1 ? ballPicture(state.colourOrder[p]) : NoPicture;
    view.turn = state.turn;

    view.lifeGauge = lifeGauge(state);
    view.freeCellsGauge = freeCellsGauge(state);
    view.recordGauge = recordGauge(state.score, state.hallOfFame.front().points);

    view.score = scoreText(state.score);
    view.lastGain = QStringLiteral("+ %1").arg(state.lastGain);
    view.freeCells = QStringLiteral("Elérhető mezők: %1 db.").arg(freeCellsLeft(state));
    if (state.hallOfFameFigures) {
        view.scoreHint = QStringLiteral("Rekordpont: %1").arg(state.hallOfFameFigures->record);
        view.hallOfFameHint = QStringLiteral("Ahhoz, hogy felkerüljön a listára\n%1 pontot kell elérnie.")
                                  .arg(state.hallOfFameFigures->threshold);
    }
    if (state.status)
        view.status = statusText(*state.status);

    const Settings& settings = state.settings;
    view.background = settings.background;
    view.statusLine = settings.statusBar;
    view.soundOn = settings.soundEffects;
    view.blinking = settings.blinkWarning && state.lifeLow();
    return view;
}
