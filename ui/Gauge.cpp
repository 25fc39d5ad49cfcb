#include "ui/Gauge.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

namespace {
const QColor BorderColour(64, 64, 64);
}

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

// The gauges are set on every move and every blink tick, usually to the
// value or colour they already have; only a real change repaints.
void Gauge::setProgress(int value)
{
    const int clipped = std::clamp(value, 0, 100);
    if (clipped == value_)
        return;
    value_ = clipped;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value_);
        QAccessible::updateAccessibility(&event);
    }
}

int Gauge::progress() const
{
    return value_;
}

void Gauge::setBarColour(const QColor& colour)
{
    if (colour == bar_)
        return;
    bar_ = colour;
    update();
}

QColor Gauge::barColour() const
{
    return bar_;
}

void Gauge::setBackColour(const QColor& colour)
{
    if (colour == back_)
        return;
    back_ = colour;
    update();
}

QColor Gauge::backColour() const
{
    return back_;
}

QSize Gauge::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QStringLiteral("100%")) * 3, metrics.height() + 4};
}

// Integer rectangles only, so every edge lands on a device pixel at any
// scale. The text is drawn twice, each copy clipped to its half, so the
// part over the bar reads in the background colour and the rest in the bar colour.
void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BorderColour);

    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (inner.isEmpty())
        return;
    const QRect bar(inner.left(), inner.top(), inner.width() * value_ / 100, inner.height());
    const QRect rest(bar.right() + 1, inner.top(), inner.width() - bar.width(), inner.height());
    painter.fillRect(rest, back_);
    painter.fillRect(bar, bar_);

    const QString text = QString::number(value_) + QLatin1Char('%');
    painter.setClipRect(rest);
    painter.setPen(bar_);
    painter.drawText(inner, Qt::AlignCenter, text);
    painter.setClipRect(bar);
    painter.setPen(back_);
    painter.drawText(inner, Qt::AlignCenter, text);
}
