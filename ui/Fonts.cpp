/*
 * Makes fonts sized in pixels and recolours a widget's text by changing WindowText in a copy of
 * its palette, then setting that copy on the widget.
 */
#include "ui/Fonts.h"

#include <QPalette>
#include <QWidget>

QFont pixelFont(int pixels, bool bold, const QString& family)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setPixelFont(QWidget* widget, int pixels, bool bold)
{
    widget->setFont(pixelFont(pixels, bold));
}

void setTextColour(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}
