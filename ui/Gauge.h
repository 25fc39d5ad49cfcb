#pragma once

#include <QColor>
#include <QWidget>

// A horizontal percentage bar. The value is kept clipped to 0..100, so what
// is read back is what the bar shows.
class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)
    Q_PROPERTY(QColor barColour READ barColour WRITE setBarColour)
    Q_PROPERTY(QColor backColour READ backColour WRITE setBackColour)

public:
    explicit Gauge(QWidget* parent = nullptr);

    void setProgress(int value);
    int progress() const;

    void setBarColour(const QColor& colour);
    QColor barColour() const;

    void setBackColour(const QColor& colour);
    QColor backColour() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    QColor bar_ = Qt::black;
    QColor back_ = Qt::white;
};
