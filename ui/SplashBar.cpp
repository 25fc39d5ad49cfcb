/*
 * Paints a progress bar from filled rectangles alone: first the empty trough with its outline,
 * then over it the filled part, scaled from the value, with a vertical gradient, a light rim and
 * an outline of its own. The order matters, as each layer covers part of the one before.
 */
#include "ui/SplashBar.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// A frame one pixel wide with its corner pixels left out, and those drawn halfway between
// the frame and what is behind: a rounded corner, in integer pixels.
void roundedFrame(QPainter& painter, const QRect& r, const QColor& frame, const QColor& behind)
{
    // The edges stop one pixel short of each corner: a 10 by 5 frame gets rows 8 wide and columns
    // 3 high.
    painter.fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), frame);
    painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), frame);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), frame);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), frame);
    const QColor corner = QColor::fromRgbF((frame.redF() + behind.redF()) / 2, (frame.greenF() + behind.greenF()) / 2,
                                           (frame.blueF() + behind.blueF()) / 2);
    for (const QPoint& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        painter.fillRect(QRect(p, QSize(1, 1)), corner);
}

}  // namespace

void SplashBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor behind = colours.window().color();
    const QRect whole = rect();
    painter.fillRect(whole, colours.base());
    roundedFrame(painter, whole, behind.darker(140), behind);

    const int span = maximum() - minimum();
    // Rounded down: 3 steps of 9 on a width of 200 fill 66 pixels. An empty range gives 0 instead
    // of dividing by zero.
    const int filled = span > 0 ? whole.width() * (value() - minimum()) / span : 0;
    // Narrower than this, the outline would leave no column inside it.
    if (filled < 3)
        return;
    const QRect bar(whole.left(), whole.top(), filled, whole.height());
    const QColor highlight = colours.highlight().color();
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, highlight.lighter(120));
    shade.setColorAt(1, highlight);
    painter.fillRect(bar.adjusted(1, 1, -1, -1), shade);
    // The lit rim inside the outline.
    const QRect inner = bar.adjusted(1, 1, -1, -1);
    const QColor rim(255, 255, 255, 50);
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), rim);
    // The sides start a row lower, so the translucent rim is not blended twice where it meets the
    // top.
    painter.fillRect(QRect(inner.left(), inner.top() + 1, 1, inner.height() - 1), rim);
    painter.fillRect(QRect(inner.right(), inner.top() + 1, 1, inner.height() - 1), rim);
    roundedFrame(painter, bar, highlight.darker(140), behind);
}
