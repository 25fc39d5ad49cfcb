#pragma once

#include <QPainter>

// The board's background, 360 × 350: a muted purple-grey wall of cubes with a lens flare.
void paintWall(QPainter& painter, qreal scale);
