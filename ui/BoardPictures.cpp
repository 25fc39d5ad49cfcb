/*
 * Loads icons on demand into a mutable cache indexed by picture number, from which pixmaps are
 * made too.
 */
#include "ui/BoardPictures.h"

QIcon resourceIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/images/%1.png").arg(name));
}

const QIcon& BoardPictures::icon(int picture) const
{
    QIcon& icon = icons_[picture];
    if (icon.isNull()) {
        const bool ball = picture < ColourCount;
        // With five colours, picture 0 gives ball1 and picture 5 the gift numbered ClearHolesGift.
        icon = resourceIcon(ball ? QStringLiteral("ball%1").arg(picture + 1)
                                 : QStringLiteral("gift%1").arg(picture - ColourCount + ClearHolesGift));
    }
    return icon;
}

QPixmap BoardPictures::pixmap(int picture, qreal devicePixelRatio) const
{
    return icon(picture).pixmap(Size, devicePixelRatio);
}
