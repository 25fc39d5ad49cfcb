#pragma once

#include <QColor>
#include <QWidget>

// A horizontal percentage bar. The value is kept clipped to 0..100, so what
// is read back is what the bar shows.
class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

public:
    explicit Gauge(QWidget* parent = nullptr);

    void setProgress(int value);
    int progress() const;

    void setForeColor(const QColor& color);
    QColor foreColor() const;

    void setBackColor(const QColor& color);
    QColor backColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
};
