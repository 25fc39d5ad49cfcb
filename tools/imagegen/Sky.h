#pragma once

#include <QPainter>
#include <cstdint>

// A pale blue sky with soft white clouds, filling the whole canvas.
void paintSky(QPainter& painter, qreal scale, QSize logicalSize, std::uint32_t seed);
