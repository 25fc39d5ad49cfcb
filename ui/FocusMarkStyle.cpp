#include "ui/FocusMarkStyle.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

void drawFocusMark(QPainter& painter, const QRect& rect, int width)
{
    const int w = width;
    painter.fillRect(rect.left(), rect.top(), rect.width(), w, FocusMarkColour);
    painter.fillRect(rect.left(), rect.bottom() - w + 1, rect.width(), w, FocusMarkColour);
    painter.fillRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w, FocusMarkColour);
    painter.fillRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w, FocusMarkColour);
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        // A tool button's frame is drawn around the whole button, below.
        if (!qobject_cast<const QToolButton*>(widget))
            drawFocusMark(*painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    if (element == PE_FrameLineEdit) {
        drawFocusMark(*painter, option->rect);
    } else if (element == PE_Frame && !qobject_cast<const QAbstractItemView*>(widget)) {
        // A multi-line text box shows only its frame's line beside the text: the style's own
        // focus frame, dark. A table's mark is on its current cell.
        if (const auto* frame = qobject_cast<const QFrame*>(widget))
            drawFocusMark(*painter, option->rect, frame->frameWidth());
    }
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    // The style only tints these: a push button's frame, a tab bar's current tab. A button's
    // mark is its edge, where it leaves the caption of a low button whole.
    if (element == CE_PushButton)
        drawFocusMark(*painter, option->rect);
    else if (element == CE_TabBarTabLabel)
        drawFocusMark(*painter, option->rect.adjusted(3, 3, -3, -2));
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    if (control == CC_ToolButton)
        drawFocusMark(*painter, option->rect);
    else if (control == CC_Slider)  // where the keys move it
        drawFocusMark(*painter, subControlRect(CC_Slider, option, SC_SliderHandle, widget));
}

// A multi-line text box's frame is drawn with the box, which Qt does not repaint when only its
// focus changes: the mark would come and go with the next change of the text.
void FocusMarkStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractScrollArea*>(widget) && !qobject_cast<QAbstractItemView*>(widget))
        widget->installEventFilter(this);
}

void FocusMarkStyle::unpolish(QWidget* widget)
{
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool FocusMarkStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        static_cast<QWidget*>(watched)->update();
    return QProxyStyle::eventFilter(watched, event);
}
