/*
 * Turns a letter outline into shaded relief by measuring how far each inside pixel lies from the
 * edge. The path is rasterised to a coverage mask, two passes of distanceLine() turn the mask into
 * a distance field, and a smoothed copy of that field tells which way the surface leans.
 * paintChiselled() makes a normal from both, lights it with kLight and writes an image at device
 * resolution, which is drawn back at logical size. The shadow and the outline go underneath, so
 * they must be painted before the lettering.
 */
#include "Chisel.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Samples are stored row by row. at() needs coordinates inside the grid, while get() repeats the
// border values outside it, so neighbour lookups work at the edges.
struct Grid {
    int width = 0, height = 0;
    std::vector<float> values;

    Grid(int w, int h, float fill) : width(w), height(h), values(size_t(w) * h, fill) {}
    float& at(int x, int y) { return values[size_t(y) * width + x]; }
    float get(int x, int y) const
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return values[size_t(y) * width + x];
    }
};

QImage coverage(QSize device, qreal scale, const QPainterPath& path)
{
    QImage mask(device, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.fillPath(path, Qt::black);
    return mask;
}

// Squared Euclidean distance of one line of samples to the nearest zero (Felzenszwalb
// and Huttenlocher's lower envelope of parabolas).
void distanceLine(std::vector<float>& f)
{
    // v lists the samples whose parabolas form the envelope, and v[k] rules from z[k] to z[k + 1].
    // The line needs at least one sample, and finite values, since infinity minus infinity would
    // spoil the crossings.
    const int n = int(f.size());
    std::vector<float> d(n), z(n + 1);
    std::vector<int> v(n);
    const float inf = std::numeric_limits<float>::infinity();
    auto meet = [&](int q, int p) { return ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * q - 2.0f * p); };
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    for (int q = 1; q < n; ++q) {
        float s = meet(q, v[k]);
        // A newcomer that crosses before the last parabola's reign begins hides it entirely. For
        // {0, 9, 9}, sample 1 would take over at 5, but sample 2 meets it at 1.5, so 1 is dropped
        // and 2 starts at 3.25; the result is {0, 1, 4}. The minus infinity in z[0] stops k from
        // going below 0.
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        d[q] = float(q - v[k]) * float(q - v[k]) + f[v[k]];
    }
    f = d;
}

// Distance of every inside pixel to the outside, in device pixels.
Grid distanceInside(const QImage& mask)
{
    const int w = mask.width(), h = mask.height();
    // Exceeds the largest squared distance possible in the image, yet stays finite as
    // distanceLine() requires.
    const float big = float(w * w + h * h);
    Grid g(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            g.at(x, y) = qAlpha(mask.pixel(x, y)) >= 128 ? big : 0;
    std::vector<float> line;
    for (int x = 0; x < w; ++x) {
        line.resize(h);
        for (int y = 0; y < h; ++y)
            line[y] = g.at(x, y);
        distanceLine(line);
        for (int y = 0; y < h; ++y)
            g.at(x, y) = line[y];
    }
    // Squared distances along the two axes add up, so the column results serve as input for the
    // rows. The root must wait until both passes are done.
    for (int y = 0; y < h; ++y) {
        line.resize(w);
        for (int x = 0; x < w; ++x)
            line[x] = g.at(x, y);
        distanceLine(line);
        for (int x = 0; x < w; ++x)
            g.at(x, y) = std::sqrt(line[x]);
    }
    return g;
}

// Three box blurs of the alpha channel approximate a Gaussian.
QImage blurred(QImage image, int radius)
{
    if (radius < 1)
        return image;
    const int w = image.width(), h = image.height();
    std::vector<float> a(size_t(w) * h), tmp(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = qAlpha(image.pixel(x, y));
    // A running sum makes the cost per pixel independent of the radius: each step adds the sample
    // that enters the window and takes off the one that leaves. With radius 2 the window holds 5
    // samples, and clamped indices repeat the edge pixel.
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w, len = horizontal ? w : h;
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) {
                i = std::clamp(i, 0, len - 1);
                return horizontal ? size_t(l) * w + i : size_t(i) * w + l;
            };
            float sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += a[idx(i)];
            for (int i = 0; i < len; ++i) {
                tmp[idx(i)] = sum / float(2 * radius + 1);
                sum += a[idx(i + radius + 1)] - a[idx(i - radius)];
            }
        }
        a.swap(tmp);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, qBound(0, int(std::lround(a[size_t(y) * w + x])), 255)));
    return image;
}

// A 3 × 3 average takes the pixel steps out of the distance field, so the direction
// of each slope comes out even.
Grid smoothed(const Grid& grid)
{
    Grid out = grid;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            float sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += grid.get(x + dx, y + dy);
            out.at(x, y) = sum / 9;
        }
    }
    return out;
}

void paintShadow(QPainter& painter, qreal scale, QSize logicalSize, const QPainterPath& letters,
                 const ChiselStyle& style)
{
    const QSize device = logicalSize * scale;
    QImage shadow = blurred(coverage(device, scale, letters.translated(style.shadowOffset)),
                            int(std::lround(style.shadowBlur * scale)));
    QPainter tint(&shadow);
    // SourceIn swaps the black for the shadow's colour and multiplies its alpha by the blurred
    // coverage.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(shadow.rect(), style.shadow);
    tint.end();
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(logicalSize)), shadow);
}

}  // namespace

void paintChiselled(QPainter& painter, qreal scale, QSize logicalSize, const QPainterPath& letters,
                    const ChiselStyle& style)
{
    if (style.shadow.alpha() > 0)
        paintShadow(painter, scale, logicalSize, letters, style);
    // The stroke is centred on the letters' edge; the lettering drawn later hides its inner half.
    if (style.outline.alpha() > 0)
        painter.strokePath(letters,
                           QPen(style.outline, style.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    const QSize device = logicalSize * scale;
    const QImage mask = coverage(device, scale, letters);
    const Grid distance = distanceInside(mask);
    const Grid direction = smoothed(distance);
    const float rim = float(style.bevel * scale);
    const float flatLight = kLight.z;
    QImage lettering(device, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            const int alpha = qAlpha(mask.pixel(x, y));
            if (alpha == 0) {
                // A new QImage starts with undefined pixels, so the empty ones must be written
                // too.
                lettering.setPixel(x, y, 0);
                continue;
            }
            // The rim slopes at 45 degrees away from the nearest edge; the face is flat.
            const float gx = direction.get(x + 1, y) - direction.get(x - 1, y);
            const float gy = direction.get(x, y + 1) - direction.get(x, y - 1);
            const float length = std::hypot(gx, gy);
            // Full slope inside the rim, none on the face, with one pixel of transition: for a rim
            // of 3, distance 2 gives 1, distance 3 gives 0.5 and distance 4 gives 0. Dividing by
            // length leaves just the gradient's direction; where it nearly vanishes, as along the
            // ridge of a stroke, the surface counts as flat.
            const float slope = length > 1e-3f ? std::clamp(rim - distance.get(x, y) + 0.5f, 0.0f, 1.0f) / length : 0;
            const Vec3 normal = Vec3{-gx * slope, -gy * slope, 1}.normalized();
            const float lit = std::max(0.0f, normal.dot(kLight));
            const Rgb face = style.face(QPointF((x + 0.5) / scale, (y + 0.5) / scale));
            // On the flat face lit equals flatLight, so the factor is exactly 1 and the face keeps
            // its colour. Unlit slopes drop to 0.35, and slopes brighter than the face are also
            // drawn towards white.
            Rgb shaded = face * (0.35f + 0.65f * lit / flatLight);
            shaded = mix(shaded, Rgb{1, 1, 1}, std::max(0.0f, lit - flatLight) * 1.1f);
            lettering.setPixel(x, y, qPremultiply(shaded.toColor(alpha / 255.0f).rgba()));
        }
    }
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(logicalSize)), lettering);
}
