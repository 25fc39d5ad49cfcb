#include "ui/ImageList.h"

QIcon resourceIcon(const QString& name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/%1.png").arg(name));
    icon.addFile(QStringLiteral(":/images/%1@2x.png").arg(name));
    return icon;
}

QPixmap resourcePixmap(const QString& name, QSize size, qreal devicePixelRatio)
{
    return resourceIcon(name).pixmap(size, devicePixelRatio);
}

ImageList::ImageList()
{
    for (int colour = 1; colour <= 5; ++colour)
        icons[colour - 1] = resourceIcon(QStringLiteral("ball%1").arg(colour));
    for (int code = 10; code <= 16; ++code)
        icons[code - 5] = resourceIcon(QStringLiteral("gift%1").arg(code));
}

QPixmap ImageList::pixmap(int index, qreal devicePixelRatio) const
{
    return icons[index].pixmap(Size, devicePixelRatio);
}
