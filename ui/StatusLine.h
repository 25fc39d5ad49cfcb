#pragma once

#include <QFrame>
#include <QString>

// A one-text status bar. The text changes every second but mostly only in a few digits,
// so a change repaints just the characters that differ.
class StatusLine : public QFrame {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;

    QString text_;
};
