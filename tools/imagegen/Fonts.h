#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// Lettering as outlines, so it scales like every other shape.
namespace fonts {

// The text's outline in bold Liberation Sans (else DejaVu Sans), scaled so its capitals
// are capHeight tall and moved so the outline's bounding box is centred in box. Stops
// the program when neither font is installed, rather than draw with an unknown fallback.
QPainterPath centredText(const QString& text, qreal capHeight, const QRectF& box);

}  // namespace fonts
