#include "ui/SplashWindow.h"

#include "ui/BoardPictures.h"
#include "ui/WindowFrames.h"
#include "ui_SplashWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <thread>

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::SplashWindow>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(size());
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::showNow()
{
    // Qt looks through its picture-format plugins before it reads its first picture. Reading
    // one on another thread while this window is being made takes that off the start.
    std::thread firstPicture([] { QImage(QStringLiteral(":/images/icon.png")); });
    WindowFrames::centerOnScreen(this);
    show();
    firstPicture.join();
    ui_->banner->setPixmap(resourceIcon(QStringLiteral("banner")).pixmap(QSize(300, 100), devicePixelRatioF()));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void SplashWindow::advance()
{
    ui_->progress->setValue(ui_->progress->value() + 1);
    ui_->progress->repaint();
}
