#pragma once

#include <QPainter>

// 17 × 17 gems in silver rings for the About box, kinds 1..5: red, green, yellow, blue, amber.
void paintJewel(QPainter& painter, int kind);
