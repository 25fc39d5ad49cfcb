/*
 * Turns a picture's paint function into an image, and lets paint functions compute textures pixel
 * by pixel. The scale given to render() reaches the paint function, which passes it on to
 * shadePixels() and textureBrush(); all of them need the same value for texture and device pixels
 * to coincide.
 */
#include "Picture.h"

#include <cmath>

QImage render(const Picture& picture, qreal scale)
{
    const QSize device(qRound(picture.size.width() * scale), qRound(picture.size.height() * scale));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    picture.paint(painter, scale);
    painter.end();
    return image;
}

QImage withoutNeedlessAlpha(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reading pixels as QRgb needs a 32-bit format, such as the one render() produces.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return image;
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage shadePixels(QSize logicalSize, qreal scale, const PixelShader& shader)
{
    // Rounded up so the texture still covers the whole area at a fractional scale.
    const int width = int(std::ceil(logicalSize.width() * scale));
    const int height = int(std::ceil(logicalSize.height() * scale));
    QImage texture(width, height, QImage::Format_ARGB32_Premultiplied);
    static constexpr qreal offsets[2] = {0.25, 0.75};
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(texture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (qreal dy : offsets) {
                for (qreal dx : offsets) {
                    // Samples sit a quarter and three quarters into the device pixel: at scale 2,
                    // x = 3 is sampled at 1.625 and 1.875.
                    const QColor c = shader(QPointF((x + dx) / scale, (y + dy) / scale));
                    const float alpha = c.alphaF();
                    // Weighting by alpha gives the premultiplied values the format expects and
                    // keeps transparent samples from tinting the edge. Two opaque red samples and
                    // two clear ones give red 128 and alpha 128.
                    r += c.redF() * alpha;
                    g += c.greenF() * alpha;
                    b += c.blueF() * alpha;
                    a += alpha;
                }
            }
            auto channel = [](float v) { return qBound(0, int(std::lround(v / 4 * 255)), 255); };
            line[x] = qRgba(channel(r), channel(g), channel(b), channel(a));
        }
    }
    return texture;
}

QBrush textureBrush(const QImage& texture, qreal scale)
{
    QBrush brush(texture);
    // Cancels the painter's own scaling, so one texture pixel lands on one device pixel; at scale
    // 2 a texture 720 wide covers 360 logical units.
    brush.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
    return brush;
}
