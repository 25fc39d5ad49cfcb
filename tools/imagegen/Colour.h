/*
 * Provides the colour and vector arithmetic for shading. Colours enter as floats through
 * Rgb::of(), may leave the 0 to 1 range while they are scaled and added, and are clamped when
 * toColor() makes a QColor again.
 */
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// Float colour arithmetic for the per-pixel shaders.
struct Rgb {
    float r = 0, g = 0, b = 0;

    static Rgb of(const QColor& c) { return {float(c.redF()), float(c.greenF()), float(c.blueF())}; }
    QColor toColor(float alpha = 1) const
    {
        auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
        return QColor::fromRgbF(clamp(r), clamp(g), clamp(b), clamp(alpha));
    }

    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
};

inline Rgb mix(const Rgb& a, const Rgb& b, float t)
{
    return a * (1 - t) + b * t;
}

inline float smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    // The curve is flat at both ends, so bands blend without a visible edge: t = 0.25 gives about
    // 0.16, t = 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

// A unit vector for lighting.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 normalized() const
    {
        const float len = std::sqrt(x * x + y * y + z * z);
        // A zero vector has no direction; it becomes one facing the viewer instead of dividing by
        // zero.
        return len > 0 ? Vec3{x / len, y / len, z / len} : Vec3{0, 0, 1};
    }
    float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
};

// Light from the upper left, in front of the picture (y grows downwards).
inline const Vec3 kLight = Vec3{-0.55f, -0.65f, 0.75f}.normalized();

inline QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}
