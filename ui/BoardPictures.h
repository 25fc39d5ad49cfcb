#pragma once

#include "engine/Cell.h"

#include <QIcon>
#include <QPixmap>
#include <array>

// The board's twelve pictures: the balls, then the gifts. Each is read the first time it is
// shown, so start-up decodes only the balls.
class BoardPictures {
public:
    static constexpr QSize Size{24, 25};

    const QIcon& icon(int picture) const;
    QPixmap pixmap(int picture, qreal devicePixelRatio) const;

private:
    mutable std::array<QIcon, PictureCount> icons_;
};

// A picture from the resources; Qt adds its double-size twin on high-density screens.
QIcon resourceIcon(const QString& name);
