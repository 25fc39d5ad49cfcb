/*
 * Loads pictures from the program's resources as ready pixels and caches the icons made from them.
 * A request by name tries the double-size file on dense screens and falls back to the single-size
 * one; a missing or malformed file ends as a null pixmap, not an error. Board pictures are asked
 * for by index, which is turned into a name and goes through the same icon cache.
 */
#include "ui/Pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QResource>

namespace {

constexpr quint32 Tag = 0x43495042u;  // "BPIC"
constexpr qsizetype HeaderSize = 16;

// The packed picture at a resource path, or a null image.
QImage packed(const QString& path)
{
    const QResource resource(path);
    const uchar* bytes = resource.data();
    if (!bytes || resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < HeaderSize)
        return {};
    const auto* header = reinterpret_cast<const quint32*>(bytes);
    const auto format = QImage::Format(header[1]);
    const int width = int(header[2]), height = int(header[3]);
    // The size must match exactly, at four bytes a pixel: 24 by 25 needs 16 + 2400 = 2416 bytes.
    // The product is worked out in 64 bits, as it could overflow an int.
    if (header[0] != Tag || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || resource.size() != HeaderSize + qint64(width) * height * 4)
        return {};
    const QImage image(bytes + HeaderSize, width, height, width * 4, format);
    // Rows that do not start on a 4-byte boundary cannot be drawn in place.
    if (reinterpret_cast<quintptr>(bytes + HeaderSize) % 4 != 0)
        return image.copy();
    return image;
}

}  // namespace

QPixmap picture(const QString& name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        QImage doubled = packed(QStringLiteral(":/pictures/%1@2x.pic").arg(name));
        if (!doubled.isNull()) {
            doubled.setDevicePixelRatio(2);
            return QPixmap::fromImage(doubled);
        }
    }
    return QPixmap::fromImage(packed(QStringLiteral(":/pictures/%1.pic").arg(name)));
}

QIcon pictureIcon(const QString& name)
{
    // Made once a name: the OK glyph serves eight dialogs.
    static QHash<QString, QIcon> made;
    QIcon& icon = made[name];
    // A name whose picture could not be loaded stays null and is tried again at the next call.
    if (icon.isNull()) {
        icon = QIcon(picture(name, 1));
        if (qGuiApp && qGuiApp->devicePixelRatio() > 1)
            icon.addPixmap(picture(name, 2));
    }
    return icon;
}

const QIcon& BoardPictures::icon(int index) const
{
    QIcon& icon = icons_[index];
    if (icon.isNull()) {
        const bool ball = index < ColourCount;
        // Index 0 is "ball1"; index ColourCount, the first gift, takes the number of
        // ClearHolesGift. The index must be a real picture, as NoPicture is not handled here.
        icon = pictureIcon(ball ? QStringLiteral("ball%1").arg(index + 1)
                                : QStringLiteral("gift%1").arg(index - ColourCount + ClearHolesGift));
    }
    return icon;
}

QPixmap BoardPictures::pixmap(int index, qreal devicePixelRatio) const
{
    return icon(index).pixmap(Size, devicePixelRatio);
}
