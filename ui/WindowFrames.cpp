#include "ui/WindowFrames.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Set on a window once it has been painted, by which time the window manager has framed it.
constexpr char Framed[] = "framedByWindowManager";
// Set while a window waits for its first paint to be centred again.
constexpr char Recentring[] = "recentring";

bool framed(const QWidget* window)
{
    return window->property(Framed).toBool() && window->windowHandle();
}

QMargins frameOf(const QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (framed(window))
        return window->windowHandle()->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && framed(other)
            && !other->windowFlags().testFlag(Qt::FramelessWindowHint))
            return other->windowHandle()->frameMargins();
    return {};
}

QPoint centredPosition(const QWidget* window, const QMargins& frame)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QRect outer(QPoint(), window->size().grownBy(frame));
    if (screen)
        outer.moveCenter(screen->availableGeometry().center());
    return outer.topLeft();
}

// Waits for the window's first paint, and centres it again if the frame it was placed by
// was not its own.
class Recentre : public QObject {
public:
    Recentre(QWidget* window, const QMargins& guess) : QObject(window), window_(window), guess_(guess)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            window_->setProperty(Framed, true);
            window_->setProperty(Recentring, false);
            const QMargins frame = frameOf(window_);
            if (frame != guess_)
                window_->move(centredPosition(window_, frame));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QMargins guess_;
};

}  // namespace

namespace WindowFrames {

void fixedDialog(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | FixedFrameHints);
    window->setFixedSize(window->size());
}

void toolWindow(QWidget* window)
{
    window->setWindowFlags(Qt::Tool | FixedFrameHints);
    window->setFixedSize(window->size());
}

void centerOnScreen(QWidget* window)
{
    const QMargins guess = frameOf(window);
    window->move(centredPosition(window, guess));
    if (!framed(window) && !window->windowFlags().testFlag(Qt::FramelessWindowHint)
        && !window->property(Recentring).toBool()) {
        window->setProperty(Recentring, true);
        new Recentre(window, guess);
    }
}

}  // namespace WindowFrames
