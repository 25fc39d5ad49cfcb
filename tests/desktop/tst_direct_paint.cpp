// On X11 the status line shows through a plain window of its own, laid over it: the window
// follows the line's place and visibility, shows what the line holds, and a change of text
// reaches it at once, only where the text changed.

#include "ui/StatusLine.h"

#include <QGuiApplication>
#include <QTest>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

xcb_connection_t* x11()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The X windows directly beneath a window, with their geometry in device pixels.
QList<std::pair<xcb_window_t, QRect>> childWindows(xcb_window_t parent)
{
    QList<std::pair<xcb_window_t, QRect>> found;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(x11(), xcb_query_tree(x11(), parent), nullptr), &std::free);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(x11(), xcb_get_geometry(x11(), children[i]), nullptr), &std::free);
        if (geometry)
            found.append({children[i], QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
    }
    return found;
}

// What the X server holds in the window.
QImage serverPixels(xcb_window_t window, const QSize& size)
{
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(x11(),
                            xcb_get_image(x11(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(size.width()),
                                          uint16_t(size.height()), ~0u),
                            nullptr),
        &std::free);
    if (!reply)
        return {};
    return QImage(xcb_get_image_data(reply.get()), size.width(), size.height(), QImage::Format_RGB32).copy();
}

// The rectangle that holds every pixel that differs; empty when none does.
QRect changedPixels(const QImage& a, const QImage& b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

struct Shown {
    QWidget window;
    StatusLine* line = new StatusLine(&window);

    Shown()
    {
        window.resize(620, 60);
        line->setGeometry(10, 30, 595, 19);
        line->setText(QStringLiteral("Idő: 00:00:08  ·  Játék: 00:01:08  ·  Lépések: 000"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    qreal ratio() const { return window.devicePixelRatioF(); }
    QRect devicePlace() const
    {
        return QRectF(QPointF(line->pos()) * ratio(), QSizeF(line->size()) * ratio()).toAlignedRect();
    }
    // The window laid over the line, if there is one.
    std::optional<xcb_window_t> overLine() const
    {
        for (const auto& [child, geometry] : childWindows(xcb_window_t(window.winId())))
            if (geometry == devicePlace())
                return child;
        return std::nullopt;
    }
    // Waits until the X server has done what was asked of it so far.
    static void settle()
    {
        free(xcb_get_input_focus_reply(x11(), xcb_get_input_focus(x11()), nullptr));
        QCoreApplication::processEvents();
    }
};

}  // namespace

class DirectPaintTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheLine()
    {
        Shown shown;
        Shown::settle();
        QVERIFY(shown.overLine());
        shown.line->hide();
        Shown::settle();
        QVERIFY(!shown.overLine());
        shown.line->show();
        Shown::settle();
        QVERIFY(shown.overLine());
        shown.line->move(10, 35);
        Shown::settle();
        QVERIFY(shown.overLine());
    }

    void showsTheTextAndItsChanges()
    {
        Shown shown;
        QTRY_VERIFY(shown.overLine());
        const xcb_window_t over = *shown.overLine();
        const QSize size = shown.devicePlace().size();
        // The exposure paints it: frame, face and text, not one colour.
        const auto painted = [&] {
            const QImage pixels = serverPixels(over, size);
            return !pixels.isNull() && pixels.pixel(0, 0) != pixels.pixel(size.width() / 2, size.height() / 2);
        };
        QTRY_VERIFY(painted());
        const QImage before = serverPixels(over, size);

        // No event loop in between: the new digits are on the screen before the call returns.
        shown.line->setText(QStringLiteral("Idő: 00:00:09  ·  Játék: 00:01:09  ·  Lépések: 000"));
        Shown::settle();
        const QRect changed = changedPixels(before, serverPixels(over, size));
        QVERIFY(!changed.isEmpty());
        // Only the two clocks and what lies between them; the last number stays as it was.
        QVERIFY2(changed.right() < size.width() * 3 / 4,
                 qPrintable(QStringLiteral("changed up to %1").arg(changed.right())));
    }
};

QTEST_MAIN(DirectPaintTest)
#include "tst_direct_paint.moc"
