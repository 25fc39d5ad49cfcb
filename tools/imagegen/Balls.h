#pragma once

#include <QColor>
#include <QPainter>
#include <cstdint>

// The glossy marbled balls. Each game colour has its own brightness and its own
// marbling pattern, so the five stay apart also without colour vision.
enum class Marbling { Swirl, Stripes, Veins, Spots, Rings };

struct BallLook {
    QColor body;
    QColor marbling;
    Marbling pattern;
    std::uint32_t seed;
};

// Game colours 1..5: yellow, green, blue, purple, red.
BallLook ballLook(int colour);

// The program icon's blue marbled ball.
BallLook iconLook();

void paintBall(QPainter &painter, qreal scale, const QRectF &box, const BallLook &look);
