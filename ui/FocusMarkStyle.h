#pragma once

#include <QColor>
#include <QProxyStyle>

// The keyboard's focus, marked so a player sees it at any scale: a solid line two pixels wide,
// dark on every face the windows have. The rest is the style's own.
inline const QColor FocusMarkColour{0x10, 0x18, 0x40};
constexpr int FocusMarkWidth = 2;

// Draws a focus mark along the inside of the rectangle.
class QPainter;
void drawFocusMark(QPainter& painter, const QRect& rect, int width = FocusMarkWidth);

// Qt's style, with its faint focus frames drawn as the focus mark, and drawn whenever a
// control has the focus, not only once the keyboard has moved it.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    FocusMarkStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
