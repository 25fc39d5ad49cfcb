#pragma once

#include "engine/Cell.h"

#include <QIcon>
#include <QPixmap>
#include <array>

// The game's pictures by name ("ball3", "glyph_ok", "background" …), packed at build time in
// the pixel layout the screen draws with: showing one decodes nothing and copies nothing.

// The picture for a screen of the given device pixel ratio: the double-size one above 1.
QPixmap picture(const QString& name, qreal devicePixelRatio);

// The picture as an icon; the double-size one is added when a screen is of high density.
QIcon pictureIcon(const QString& name);

// The board's twelve pictures: the balls, then the gifts, each made the first time it is shown.
class BoardPictures {
public:
    static constexpr QSize Size{24, 25};

    const QIcon& icon(int picture) const;
    QPixmap pixmap(int picture, qreal devicePixelRatio) const;

private:
    mutable std::array<QIcon, PictureCount> icons_;
};
