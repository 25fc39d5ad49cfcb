#include "ui/uSplash.h"

#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/WindowFrames.h"

#include <QCoreApplication>
#include <QImage>
#include <thread>

TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    Form5 = this;
    ui.setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(size());
}

// No event loop runs yet, so the splash paints itself.
void TForm5::showNow()
{
    // Qt looks through its picture-format plugins before it reads its first picture. Reading
    // one on another thread while this window is being made takes that off the start.
    std::thread firstPicture([] { QImage(QStringLiteral(":/images/icon.png")); });
    WindowFrames::centerOnScreen(this);
    show();
    firstPicture.join();
    ui.Image1->setPixmap(resourceIcon(QStringLiteral("banner")).pixmap(QSize(300, 100), devicePixelRatioF()));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TForm5::advance()
{
    ui.Pb->setValue(ui.Pb->value() + 1);
    ui.Pb->repaint();
}
