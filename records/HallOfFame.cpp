/*
 * Converts dates to day counts and back and makes a stored score whole, turning values out of
 * range into an invalid date or the nearest limit.
 */
#include "records/HallOfFame.h"

#include <cmath>
#include <limits>

namespace {

const QDate DayZero(1899, 12, 30);
const QDate FirstDate(1, 1, 1);
const QDate LastDate(9999, 12, 31);

}  // namespace

double dateToDays(QDate d)
{
    return double(DayZero.daysTo(d));
}

QDate daysToDate(double days)
{
    if (!std::isfinite(days))
        return {};
    // The whole part is the day; the fraction, the time of day, is dropped.
    const double day = std::trunc(days);
    if (day < dateToDays(FirstDate) || day > dateToDays(LastDate))
        return {};
    return DayZero.addDays(qint64(day));
}

qint32 pointsToInt(double points)
{
    constexpr double Max = std::numeric_limits<qint32>::max();
    if (std::isnan(points) || points <= 0)
        return 0;
    if (points >= Max)
        return qint32(Max);
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return qint32(std::nearbyint(points));
}
