/*
 * Draws a widget straight into an X11 child window laid over it, past Qt's own painting. The
 * constructor checks the platform and pixel format, then installs two filters: the widget's events
 * create, move or destroy the window through show() and hide(), and the server's expose events
 * repaint it. Both those repaints and callers go through paint(), which has put() render each
 * rectangle with draw_ and send it. Where paint() returns false, nothing was drawn.
 */
#include "ui/DirectPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#if BIMBULA_X11
#include <xcb/xcb.h>

#include <algorithm>

namespace {

// The screen's pixels are QImage::Format_RGB32's: 24-bit TrueColor, 32 bits a pixel, low byte first.
bool takesRgb32(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool thirtyTwoBits = false;
    // Depth counts only the colour bits; the format entry for depth 24 tells how many bits a pixel
    // takes in an image, which put() needs to be 32.
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == 24)
            thirtyTwoBits = format.data->bits_per_pixel == 32;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!thirtyTwoBits || screen->root_depth != 24)
        return false;
    // The screen names its root visual by id alone, so the lists are searched for the entry that
    // holds the colour masks.
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth))
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
            if (visual.data->visual_id == screen->root_visual)
                return visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.data->red_mask == 0xff0000
                       && visual.data->green_mask == 0xff00 && visual.data->blue_mask == 0xff;
    return false;
}

// A rectangle of the widget in device pixels, as its window's X server sees it.
QRect devicePixels(const QRectF& logical, qreal ratio)
{
    // Rounds outwards so that no partly covered pixel is missed: at ratio 1.5, x 1 and width 1
    // span 1.5 to 3, which gives x 1 and width 2.
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

}  // namespace
#endif

DirectPaint::DirectPaint(QWidget* widget, Draw draw) : widget_(widget), draw_(std::move(draw))
{
#if BIMBULA_X11
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Leaving here installs no filter, so no window is ever made from the widget's events.
    if (!x11 || !x11->connection() || !takesRgb32(x11->connection()))
        return;
    connection_ = x11->connection();
    widget->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

DirectPaint::~DirectPaint()
{
#if BIMBULA_X11
    // Without a connection the constructor installed nothing, so there is nothing to undo.
    if (!connection_)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    hide();
    if (gc_)
        xcb_free_gc(connection_, gc_);
    xcb_flush(connection_);
#endif
}

bool DirectPaint::paint(const QRegion& area)
{
#if BIMBULA_X11
    if (!onScreen())
        return false;
    for (const QRect& rect : area)
        put(rect);
    // xcb only queues requests; one flush sends the pieces of all the rectangles.
    xcb_flush(connection_);
    return true;
#else
    Q_UNUSED(area);
    return false;
#endif
}

// The window follows the widget: made when it shows, gone when it hides.
bool DirectPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            // Move and resize events can also reach a hidden widget, which must not get a window.
            if (widget_->isVisible())
                show();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool DirectPaint::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#if BIMBULA_X11
    if (onScreen() && eventType == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        // The top bit of the type marks an event sent by another client and is masked off. The
        // count says how many exposures of the series still follow, so one full repaint comes
        // after the last.
        if ((event->response_type & 0x7f) == XCB_EXPOSE && expose->window == window_ && expose->count == 0)
            paint(widget_->rect());
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

void DirectPaint::show()
{
#if BIMBULA_X11
    // internalWinId() gives 0 while there is no native window, where winId() would create one.
    const auto parent = xcb_window_t(widget_->window()->internalWinId());
    if (!parent)
        return;
    // X places a child relative to its parent, hence the position within the top-level window:
    // (10, 20) at ratio 2 becomes (20, 40).
    const QRect place = devicePixels(QRectF(widget_->mapTo(widget_->window(), QPoint()), widget_->size()),
                                     widget_->devicePixelRatioF());
    if (window_) {
        const uint32_t geometry[] = {uint32_t(place.x()), uint32_t(place.y()), uint32_t(place.width()),
                                     uint32_t(place.height())};
        xcb_configure_window(connection_, window_,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             geometry);
    } else {
        window_ = xcb_generate_id(connection_);
        // No background of its own (the server leaves what was there until the widget paints),
        // and only exposures: the pointer's events go on to Qt's window beneath.
        const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, parent, int16_t(place.x()), int16_t(place.y()),
                          uint16_t(place.width()), uint16_t(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
        // The graphics context outlives the window: hide() leaves it for the next one, and the
        // destructor frees it.
        if (!gc_) {
            gc_ = xcb_generate_id(connection_);
            xcb_create_gc(connection_, gc_, window_, 0, nullptr);
        }
        xcb_map_window(connection_, window_);
    }
    xcb_flush(connection_);
#endif
}

// Gone with the widget: the window Qt made beneath may go too (the program's end, new flags).
void DirectPaint::hide()
{
#if BIMBULA_X11
    if (!window_)
        return;
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
    // Zero makes the next show() create a new window instead of configuring a destroyed one.
    window_ = 0;
#endif
}

// In pieces of at most PieceBytes: a whole repaint needs no large block of memory for a
// moment, which the allocator would keep.
void DirectPaint::put(const QRect& area)
{
#if BIMBULA_X11
    constexpr int PieceBytes = 64 * 1024;
    const qreal ratio = widget_->devicePixelRatioF();
    const QRect pixels = devicePixels(area & widget_->rect(), ratio);
    if (pixels.isEmpty())
        return;
    // A pixel takes 4 bytes, so a piece holds up to 16384 pixels and is cut as a vertical strip.
    // For 300 by 200 pixels, rows is 200 and columns 65536 / 800 = 81: three strips of 81 and,
    // trimmed by the intersection below, one of 57.
    const int rows = std::min(pixels.height(), PieceBytes / 4);
    const int columns = std::max(1, PieceBytes / (4 * rows));
    for (int y = pixels.top(); y <= pixels.bottom(); y += rows)
        for (int x = pixels.left(); x <= pixels.right(); x += columns) {
            const QRect piece = QRect(x, y, columns, rows) & pixels;
            QImage image(piece.size(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            {
                // The painter's own scope ends the painting before the image's bytes are read.
                QPainter painter(&image);
                // The image's ratio already scales the painter, so the shift is in logical units.
                // Each piece gets the whole area drawn, and the image's edges cut off the rest.
                painter.translate(-QPointF(piece.topLeft()) / ratio);
                draw_(painter, area);
            }
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, uint16_t(image.width()),
                          uint16_t(image.height()), int16_t(piece.x()), int16_t(piece.y()), 0, 24,
                          uint32_t(image.sizeInBytes()), image.constBits());
        }
#else
    Q_UNUSED(area);
#endif
}
