/*
 * Shades a sphere point by point, then uses the result as the brush of an ordinary ellipse. For a
 * point of the box, paintBall() derives the surface normal, marbling() turns that into a blend
 * factor between the look's two colours, and fixed light directions brighten or darken the blend.
 * The rim is drawn with the textured ellipse, the white reflection comes last, and the painter's
 * state is restored at the end.
 */
#include "Balls.h"

#include "Colour.h"
#include "Noise.h"
#include "Picture.h"

#include <QRadialGradient>
#include <cmath>

// Code 5 has no case of its own: it shares the red default with any number outside 1 to 4.
BallLook ballLook(int colour)
{
    switch (colour) {
    case 1:
        return {QColor(254, 250, 120), QColor(204, 198, 60), Marbling::Swirl, 11};
    case 2:
        return {QColor(140, 236, 120), QColor(72, 184, 78), Marbling::Stripes, 22};
    case 3:
        return {QColor(48, 124, 216), QColor(165, 206, 255), Marbling::Veins, 33};
    case 4:
        return {QColor(98, 40, 140), QColor(54, 16, 84), Marbling::Rings, 44};
    default:
        return {QColor(186, 24, 24), QColor(255, 130, 105), Marbling::Spots, 55};
    }
}

BallLook iconLook()
{
    return {QColor(45, 110, 225), QColor(200, 228, 255), Marbling::Veins, 66};
}

namespace {

// How much of the marbling colour shows at a point of the sphere (z towards the viewer).
float marbling(Marbling pattern, const Vec3& n, std::uint32_t seed, const BallDetail& detail)
{
    const float wobble = (noise::fractal(n.x * 2 + 5, n.y * 2 + 5, n.z * 2 + 5, seed, 3) - 0.5f) * detail.wobble;
    switch (pattern) {
    case Marbling::Swirl: {
        const float angle = std::atan2(n.y, n.x);
        const float radius = std::sqrt(n.x * n.x + n.y * n.y);
        // Where atan2 jumps from pi to -pi, the doubled angle jumps by two whole turns, so the
        // sine shows no seam.
        return smoothstep(-0.25f, 0.45f, std::sin(2 * angle + 6 * radius + 1.5f * wobble));
    }
    case Marbling::Stripes: {
        const Vec3 axis = Vec3{0.75f, -0.6f, 0.3f}.normalized();
        return smoothstep(-0.35f, 0.35f, std::sin((n.dot(axis) + 0.25f * wobble) * 3.3f * float(M_PI)));
    }
    case Marbling::Veins: {
        const float v = std::sin(3.2f * n.x + 2.0f * n.y + 7 * wobble);
        const float haze = noise::fractal(n.x * 3 + 1, n.y * 3 + 1, n.z * 3 + 1, seed + 7, 3);
        // The first term is 1 where the sine crosses zero and falls off on both sides: at a sine
        // of 0.5, 0.5 to the power 2.5 is about 0.18. The maximum keeps the haze from dimming a
        // vein.
        return std::max(std::pow(1 - std::abs(v), detail.veinSharpness),
                        0.45f * detail.haze * smoothstep(0.45f, 0.8f, haze));
    }
    case Marbling::Spots: {
        const float d = noise::cellular(n.x * 2.3f + 9, n.y * 2.3f + 9, n.z * 2.3f + 9, seed);
        return 1 - smoothstep(0.33f, 0.43f, d + 0.2f * wobble);
    }
    case Marbling::Rings: {
        const Vec3 pole = Vec3{0.3f, 0.35f, 0.88f}.normalized();
        // Without the clamp, a product just above 1 would make acos return NaN.
        const float angle = std::acos(std::clamp(n.dot(pole), -1.0f, 1.0f));
        return smoothstep(-0.2f, 0.5f, std::sin(angle * 10 + 4 * wobble));
    }
    }
    return 0;
}

}  // namespace

void paintBall(QPainter& painter, qreal scale, const QRectF& box, const BallLook& look, const BallDetail& detail)
{
    const QPointF centre = box.center();
    const float radius = float(box.width() / 2);
    const Rgb body = Rgb::of(look.body);
    const Rgb vein = Rgb::of(look.marbling);
    const Vec3 view{0, 0, 1};
    const Vec3 halfway = Vec3{kLight.x + view.x, kLight.y + view.y, kLight.z + view.z}.normalized();
    const Vec3 bounce = Vec3{0.2f, 0.9f, 0.3f}.normalized();

    const QSize canvas(int(std::ceil(box.right())), int(std::ceil(box.bottom())));
    const QImage surface = shadePixels(canvas, scale, [&](QPointF p) {
        const float x = float(p.x() - centre.x()) / radius;
        const float y = float(p.y() - centre.y()) / radius;
        // Points outside the disc would put a negative number under the root; the cap gives them z
        // = 0, as at the sphere's edge.
        const float d2 = std::min(x * x + y * y, 1.0f);
        const Vec3 n{x, y, std::sqrt(1 - d2)};
        const Rgb base = mix(body, vein, marbling(look.pattern, n, look.seed, detail));
        const float diffuse = std::max(0.0f, n.dot(kLight));
        const float reflected = std::max(0.0f, n.dot(bounce));
        const float specular = std::pow(std::max(0.0f, n.dot(halfway)), 28.0f);
        // A point facing away from both lights keeps half its colour; one facing kLight reaches
        // 1.15, and toColor() cuts off what exceeds 1.
        Rgb c = base * (0.5f + 0.65f * diffuse) + base * (0.25f * reflected);
        c = mix(c, Rgb{1, 1, 1}, 0.55f * specular);
        return c.toColor();
    });

    painter.save();
    // The dark rim keeps small balls apart from the button face; large ones need less.
    const qreal rim = detail.rim > 0 ? detail.rim : 0.7 * std::sqrt(radius / 11.0);
    // With no width given, radius 11 yields a rim of 0.7 and radius 15 about 0.82.
    painter.setPen(QPen(withAlpha(look.body.darker(detail.rimDarkness), detail.rimAlpha), rim));
    painter.setBrush(textureBrush(surface, scale));
    painter.drawEllipse(box.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));

    // The window's reflection: a soft oval on the lit side.
    const QPointF glint = centre + QPointF(-0.36 * radius, -0.44 * radius);
    QRadialGradient gloss(glint, 0.42 * radius);
    gloss.setColorAt(0, QColor(255, 255, 255, 235));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(glint, 0.5 * radius, 0.36 * radius);
    painter.restore();
}
