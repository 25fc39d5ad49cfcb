/*
 * Turns the game's figures into the gauge values, colours, hints and texts held in view. The life
 * meter's colours follow the value just set, and while it is low one timer alternates them.
 * Another timer advances both clocks, then rebuilds the status line from them.
 */
#include "engine/Game.h"

// Pads but does not cut: 7 at width 3 gives 007, while 1234 stays 1234.
QString ZeroPad(quint16 n, quint16 width)
{
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

// Returns the text padded to six characters, an empty one unchanged. The record gauge is updated
// on the way, from Score and not from the text.
QString Game::FormatScore(const QString& text)
{
    const QString shown = text.isEmpty() ? text : text.rightJustified(6, QLatin1Char('0'));

    // The tiny term keeps the division defined for a record of 0; it also makes an exact
    // fraction of the record show one percent less.
    const long double record = HiScores[1].Points;
    // A score of 500 against a record of 1000 gives just under 50, which int cuts to 49; a score
    // of 1500 is limited to 100.
    const long double quotient = (long double)Score / (record + 0.00000001L) * 100.0L;
    const long double limited = quotient < 0 ? 0 : (quotient > 100 ? 100 : quotient);
    GaugeView& gauge = view.RecScorePointer;
    gauge.setProgress(int(limited));
    if (gauge.value == 100 && Score < record)
        gauge.setProgress(99);
    if (gauge.value == 100) {
        gauge.bar = Colors::Lime;
        gauge.hint = QStringLiteral("Ön a rekorder!");
    } else {
        gauge.bar = Colors::Black;
        gauge.hint = QStringLiteral("Hány százaléka az Ön pontja a rekordpontnak");
    }
    return shown;
}

// Judges by the meter's value, not by Life, so the value must be set first.
void Game::UpdateLifeColors()
{
    GaugeView& meter = view.LifeMeter;
    const bool low = meter.value < 6;
    meter.back = low ? Colors::Maroon : Colors::White;
    meter.bar = low ? Colors::Red : Colors::Black;
}

void Game::showLife()
{
    view.LifeMeter.setProgress(Life);
    UpdateLifeColors();
}

void Game::showAvailableCellsGauge()
{
    // Formed in integers, then scaled; an exact half never occurs.
    const int cells = 75 - HolesOnBoard;
    // With 10 holes 65 cells are left: 86.67 percent, shown as 87.
    view.Gauge1.setProgress(qRound(cells * 100 * (1.0 / 75)));
}

void Game::showAvailableCells()
{
    view.Label1 = QStringLiteral("Elérhető mezők: %1 db.").arg(75 - HolesOnBoard);
    showAvailableCellsGauge();
}

void Game::showPeakLifeHint()
{
    view.LifeMeter.hint = QStringLiteral("Ebben a játékban %1% volt a legmagasabb").arg(PeakLife);
}

void Game::Timer3Timer()
{
    GaugeView& meter = view.LifeMeter;
    // From 6 upwards the colours are left alone, but the phase goes on flipping.
    if (meter.value < 6) {
        meter.back = BlinkPhase ? Colors::Maroon : Colors::White;
        meter.bar = BlinkPhase ? Colors::Red : Colors::Black;
    }
    BlinkPhase = !BlinkPhase;
}

namespace {

// Seconds carry before minutes, so 0:59:59 becomes 1:00:00 in one tick. Hours carry nowhere and
// wrap to 0 after 255.
void advanceClock(quint8& hours, quint8& minutes, quint8& seconds)
{
    ++seconds;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes = 0;
        ++hours;
    }
}

QString clockText(quint8 hours, quint8 minutes, quint8 seconds)
{
    return ZeroPad(hours, 2) + u':' + ZeroPad(minutes, 2) + u':' + ZeroPad(seconds, 2);
}

}  // namespace

void Game::Timer2Timer()
{
    advanceClock(TotalHours, TotalMinutes, TotalSeconds);
    advanceClock(GameHours, GameMinutes, GameSeconds);
    view.StatusBar1 = QStringLiteral("Teljes játékidő: ") + clockText(TotalHours, TotalMinutes, TotalSeconds)
                      + QStringLiteral("  ·  Aktuális játék ideje: ") + clockText(GameHours, GameMinutes, GameSeconds)
                      + QStringLiteral("  ·  Lépések: ") + ZeroPad(MoveCount, 3)
                      + QStringLiteral("  ·  Lyukak: ") + ZeroPad(HolesOnBoard, 2) + u'/' + ZeroPad(HolesMade, 2)
                      + QStringLiteral("  ·  Játék száma: ") + ZeroPad(GameNumber, 5);
}
