#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRegion>
#include <functional>

class QPainter;
class QWidget;
struct xcb_connection_t;

// Shows a widget through a plain X11 window of its own, laid over it, painted with PutImage
// requests. Qt hands the window's backing store to the X server through shared memory and,
// before it paints again where it last sent pixels, waits for the server to have read them:
// a round trip that wakes the program twice more. A clock that repaints the same digits every
// second would pay it at every tick; a PutImage needs no answer. The window is the X server's
// alone: no Qt window, no second backing store.
class DirectPaint : public QObject, public QAbstractNativeEventFilter {
public:
    // Draws a rectangle of the widget, in its coordinates, with the painter given.
    using Draw = std::function<void(QPainter& painter, const QRect& area)>;

    // Does nothing where the display is not X11 with 24-bit colour in 32-bit pixels.
    DirectPaint(QWidget* widget, Draw draw);
    ~DirectPaint() override;

    // Whether the widget shows through the window: while it does, what the widget paints
    // into Qt's backing store is never seen.
    bool onScreen() const { return window_ != 0; }
    // Paints the area now, straight to the screen. False when it cannot (no such display, or
    // the widget is not shown): the widget is then updated as usual.
    bool paint(const QRegion& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void show();
    void hide();
    void put(const QRect& area);

    QWidget* widget_;
    Draw draw_;
    xcb_connection_t* connection_ = nullptr;
    quint32 window_ = 0;
    quint32 gc_ = 0;
};
