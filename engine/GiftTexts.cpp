/*
 * Gives the Hungarian text for each of the five fixed gifts, and an empty string for any other
 * code, the choice and the crate included.
 */
#include "engine/GiftTexts.h"

#include "engine/Cell.h"

QString prizeText(quint8 gift)
{
    switch (gift) {
    case ClearHolesGift: return QStringLiteral("Minden lyuk eltüntetése.");
    case Life3Gift: return QStringLiteral("+3 életerő-százalék.");
    case Life5Gift: return QStringLiteral("+5 életerő-százalék.");
    case TenHolesGift: return QStringLiteral("+10 lyuk véletlenszerűen");
    case PointsGift: return QStringLiteral("5000 pont jutalom.");
    }
    return {};
}
