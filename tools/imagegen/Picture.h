#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

// One picture of the game: drawn in logical pixels, rendered at any scale.
struct Picture {
    using Paint = std::function<void(QPainter&, qreal scale)>;

    QString name;  // file name without ".png"
    QSize size;    // at 1x
    Paint paint;   // written at 1x and as name@2x.png (the theme icons at 1x only)
};

// Renders the picture at size × scale on a transparent canvas, with antialiasing on
// and the painter scaled so the paint function works in logical pixels.
QImage render(const Picture& picture, qreal scale);

// The image ready for writing: a picture with no see-through pixel loses its alpha
// channel, which keeps the file small.
QImage withoutNeedlessAlpha(const QImage& image);

// A texture with one colour per device pixel, computed from the pixel's position in
// logical coordinates (averaged over 2×2 samples). Used as a brush with textureBrush(),
// it lines up with the painter set up by render().
using PixelShader = std::function<QColor(QPointF logical)>;
QImage shadePixels(QSize logicalSize, qreal scale, const PixelShader& shader);
QBrush textureBrush(const QImage& texture, qreal scale);
