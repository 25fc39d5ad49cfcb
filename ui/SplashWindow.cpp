/*
 * Shows a frameless window of fixed size and moves its progress bar one step per call. showNow()
 * comes first, since it places the window and loads its banner.
 */
#include "ui/SplashWindow.h"

#include "ui/Pictures.h"
#include "ui/WindowFrames.h"
#include "ui_SplashWindow.h"

#include <QCoreApplication>

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::SplashWindow>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(size());
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::showNow()
{
    WindowFrames::centerOnScreen(this);
    show();
    ui_->banner->setPixmap(picture(QStringLiteral("banner"), devicePixelRatioF()));
    // Lets the window system's pending events through before the forced repaint, but holds back
    // clicks and keys.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

// The bar paints itself at once when its value changes: no event loop runs yet.
void SplashWindow::advance()
{
    ui_->progress->setValue(ui_->progress->value() + 1);
}
