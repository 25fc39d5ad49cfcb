#include "ui/StatusLine.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {
constexpr int Indent = 3;
}

StatusLine::StatusLine(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

QRect StatusLine::textArea() const
{
    return contentsRect().adjusted(Indent, 0, 0, 0);
}

void StatusLine::setText(const QString& text)
{
    if (text == text_)
        return;
    const QString old = std::exchange(text_, text);
    const QRect area = textArea();
    if (old.size() != text.size()) {
        update(area);
        return;
    }
    // Same length: repaint each run of changed characters (the digits are all one width).
    const QFontMetrics metrics = fontMetrics();
    QRegion changed;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == old[i]) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end] != old[end])
            ++end;
        const int left = metrics.horizontalAdvance(text.left(i));
        const int right = std::max(metrics.horizontalAdvance(text.left(end)), metrics.horizontalAdvance(old.left(end)));
        changed += QRect(area.x() + left - 1, area.y(), right - left + 2, area.height());
        i = end;
    }
    update(changed);
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawText(textArea(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}
