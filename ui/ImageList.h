#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

// The twelve board pictures: balls 0..4, gifts 5..11; each with its double-size twin.
class ImageList {
public:
    ImageList();
    const QIcon& icon(int index) const { return icons[index]; }
    QPixmap pixmap(int index, qreal devicePixelRatio) const;
    static constexpr QSize Size{24, 25};

private:
    std::array<QIcon, 12> icons;
};

// A picture from the resources, sharp on high-density screens too.
QIcon resourceIcon(const QString& name);
QPixmap resourcePixmap(const QString& name, QSize size, qreal devicePixelRatio);
