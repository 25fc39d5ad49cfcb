#include "ui/StatusLine.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {

constexpr int Indent = 3;

QStringList splitRuns(const QString& text)
{
    QStringList runs;
    for (qsizetype i = 0; i < text.size();) {
        const bool digits = text[i].isDigit();
        qsizetype end = i + 1;
        while (end < text.size() && text[end].isDigit() == digits)
            ++end;
        runs << text.mid(i, end - i);
        i = end;
    }
    return runs;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QFrame(parent), direct_(this, [this](QPainter& painter, const QRect& area) { draw(painter, area); })
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // It paints its whole face, so a change does not repaint the window beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect StatusLine::textArea() const
{
    return contentsRect().adjusted(Indent, 0, 0, 0);
}

void StatusLine::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut(false);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, text_);
        QAccessible::updateAccessibility(&event);
    }
}

// Lays out the runs that changed (or all of them) and repaints where anything moved or changed.
void StatusLine::layOut(bool all)
{
    const QStringList pieces = splitRuns(text_);
    const QRect area = textArea();
    QRegion dirty;
    QList<Run> runs;
    runs.reserve(pieces.size());
    qreal x = 0;
    const auto box = [&area](qreal left, qreal width) {
        return QRectF(area.x() + left, area.y(), width, area.height()).toAlignedRect();
    };
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Run* old = i < runs_.size() ? &runs_[i] : nullptr;
        Run run;
        if (!all && old && old->text == pieces[i]) {
            run = *old;
        } else {
            run.text = pieces[i];
            run.layout = QStaticText(run.text);
            run.layout.setTextFormat(Qt::PlainText);
            run.layout.prepare(QTransform(), font());
            run.width = run.layout.size().width();
        }
        run.x = x;
        x += run.width;
        if (!old || old->text != run.text || old->x != run.x)
            dirty += box(run.x, std::max(run.width, old ? old->width : 0));
        runs << run;
    }
    for (qsizetype i = runs.size(); i < runs_.size(); ++i)
        dirty += box(runs_[i].x, runs_[i].width);
    runs_ = std::move(runs);
    // The two clocks change apart; the text between them stays as it is. It changes every
    // second while the game waits: it goes straight to the screen, where it can.
    const QRegion changed = all ? QRegion(rect()) : dirty;
    if (!direct_.paint(changed))
        update(changed);
}

void StatusLine::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOut(true);
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    // Hidden beneath its own window, it would only fill memory the X server never reads.
    if (direct_.onScreen())
        return;
    QPainter painter(this);
    draw(painter, event->region());
}

void StatusLine::draw(QPainter& painter, const QRegion& region)
{
    painter.fillRect(region.boundingRect(), palette().window());
    // A clock's tick repaints digits well inside the frame.
    if (!contentsRect().contains(region.boundingRect()))
        drawFrame(&painter);
    const QRect area = textArea();
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal top = area.y() + (area.height() - fontMetrics().height()) / 2.0;
    for (const Run& run : runs_) {
        if (region.intersects(QRectF(area.x() + run.x, area.y(), run.width, area.height()).toAlignedRect()))
            painter.drawStaticText(QPointF(area.x() + run.x, top), run.layout);
    }
}
