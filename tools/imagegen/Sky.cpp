/*
 * Computes the sky as one texture and fills the canvas with it: a vertical gradient, with clouds
 * mixed in by their noise density.
 */
#include "Sky.h"

#include "Colour.h"
#include "Noise.h"
#include "Picture.h"

void paintSky(QPainter& painter, qreal scale, QSize logicalSize, std::uint32_t seed)
{
    const Rgb top = Rgb::of(QColor(120, 172, 230));
    const Rgb horizon = Rgb::of(QColor(214, 232, 250));
    const Rgb cloud = Rgb::of(QColor(252, 253, 255));
    const Rgb cloudShade = Rgb::of(QColor(178, 196, 222));
    const float h = float(logicalSize.height());

    // Clouds are wider than tall; their undersides are shaded where the density grows upwards.
    auto density = [seed](float x, float y) {
        const float n = noise::fractal(x / 46, y / 22, 0.5f, seed, 5);
        // Noise below 0.48 leaves clear sky, above 0.72 it is full cloud.
        return smoothstep(0.48f, 0.72f, n);
    };
    const QImage sky = shadePixels(logicalSize, scale, [&](QPointF p) {
        const float x = float(p.x()), y = float(p.y());
        const Rgb base = mix(top, horizon, smoothstep(0, 1, y / h));
        const float d = density(x, y);
        // Compares with the density 3 units higher up. With 0.6 there and 0.3 here, shade is 0.3 ×
        // 2 + 0.15 = 0.75.
        const float shade = std::clamp((density(x, y - 3) - d) * 2.0f + 0.15f, 0.0f, 1.0f);
        const Rgb white = mix(cloud, cloudShade, shade * 0.7f);
        return mix(base, white, d * 0.9f).toColor();
    });
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(logicalSize)), textureBrush(sky, scale));
}
