#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

// The twelve board pictures: balls 0..4, gifts 5..11. Each is read the first time it is
// shown, so start-up decodes only the balls.
class ImageList {
public:
    const QIcon& icon(int index) const;
    QPixmap pixmap(int index, qreal devicePixelRatio) const;
    static constexpr QSize Size{24, 25};

private:
    mutable std::array<QIcon, 12> icons;
};

// A picture from the resources; Qt adds its double-size twin on high-density screens.
QIcon resourceIcon(const QString& name);
