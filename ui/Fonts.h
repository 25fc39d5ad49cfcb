#pragma once

#include <QFont>

class QWidget;

// Fonts given by their character height in pixels, set in code rather than by style sheets,
// which would make Qt restyle every window and slow the start.
QFont pixelFont(int pixels, bool bold = false, const QString& family = QStringLiteral("Liberation Sans"));
void setPixelFont(QWidget* widget, int pixels, bool bold = false);
void setTextColour(QWidget* widget, const QColor& color);
