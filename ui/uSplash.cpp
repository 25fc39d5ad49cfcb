#include "ui/uSplash.h"

#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/WindowFrames.h"

#include <QCoreApplication>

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
    WindowFrames::centerOnScreen(this);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TForm5::advance()
{
    ui.Pb->setValue(ui.Pb->value() + 1);
    ui.Pb->repaint();
}
