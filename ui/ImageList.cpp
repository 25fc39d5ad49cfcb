/*
 * Fills a cache of board icons on demand, and scales pixmaps from them.
 */
#include "ui/ImageList.h"

QIcon resourceIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/images/%1.png").arg(name));
}

const QIcon& ImageList::icon(int index) const
{
    QIcon& icon = icons[index];
    // Index 4 reads ball5, index 5 gift10 and index 11 gift16.
    if (icon.isNull())
        icon = resourceIcon(index < 5 ? QStringLiteral("ball%1").arg(index + 1) : QStringLiteral("gift%1").arg(index + 5));
    return icon;
}

QPixmap ImageList::pixmap(int index, qreal devicePixelRatio) const
{
    return icon(index).pixmap(Size, devicePixelRatio);
}
