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

// How much of the marbling a ball of its size can show, and how firm its outline is.
// The defaults are the board's and the window icon's; the smallest theme icons keep a
// few calm veins and a firm outline, or they turn to noise against the panel.
struct BallDetail {
    float wobble = 1;            // how far the marbling wanders, times the pattern's own
    float haze = 1;              // the cloud between the veins, times the pattern's own
    float veinSharpness = 2.5f;  // higher: thinner veins
    qreal rim = 0;               // outline width in logical pixels; 0: from the ball's size
    qreal rimAlpha = 0.75;
    int rimDarkness = 320;  // as QColor::darker() takes it
};

void paintBall(QPainter& painter, qreal scale, const QRectF& box, const BallLook& look, const BallDetail& detail = {});
