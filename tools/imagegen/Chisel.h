#pragma once

#include "Colour.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

// Chiselled lettering: the outline's rim slopes up to a flat face, lit from the upper
// left, so every stroke shows a light and a dark bevel.
struct ChiselStyle {
    std::function<Rgb(QPointF logical)> face;  // colour of the letters at a point
    qreal bevel = 3;                           // width of the sloped rim, logical pixels
    QColor outline = Qt::transparent;          // thin line around the letters
    qreal outlineWidth = 1;
    QColor shadow = Qt::transparent;  // soft drop shadow under the letters
    QPointF shadowOffset{1.5, 1.5};
    qreal shadowBlur = 1.5;
};

// Paints the lettering onto a canvas of logicalSize as set up by render().
void paintChiselled(QPainter& painter, qreal scale, QSize logicalSize, const QPainterPath& letters,
                    const ChiselStyle& style);
