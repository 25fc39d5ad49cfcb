#pragma once

#include "ui/DirectPaint.h"

#include <QFrame>
#include <QList>
#include <QStaticText>
#include <QString>

// A one-text status bar. Its text changes every second, but mostly in a few digits: the
// text is kept as runs of digits and of other characters, each laid out once, and a change
// re-lays and repaints only the runs that differ.
class StatusLine : public QFrame {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Run {
        QString text;
        QStaticText layout;
        qreal x = 0;
        qreal width = 0;
    };

    QRect textArea() const;
    void layOut(bool all);
    void draw(QPainter& painter, const QRegion& region);

    QString text_;
    QList<Run> runs_;
    DirectPaint direct_;
};
