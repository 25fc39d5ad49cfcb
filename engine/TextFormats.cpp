/*
 * Turns numbers into zero-padded decimal text; the clock joins three such fields with colons.
 */
#include "engine/TextFormats.h"

QString zeroPad(quint16 n, quint16 width)
{
    // Padding does not cut: 42 at width 5 becomes 00042, and 123 at width 2 stays 123.
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

QString scoreText(qint32 score)
{
    return QString::number(score).rightJustified(6, QLatin1Char('0'));
}

QString clockText(const PlayClock& clock)
{
    return zeroPad(clock.hours, 2) + u':' + zeroPad(clock.minutes, 2) + u':' + zeroPad(clock.seconds, 2);
}
