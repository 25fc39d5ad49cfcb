/*
 * Shows the bare window, starts its timers and runs the event loop.
 */
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    window.startTimers();
    return QApplication::exec();
}
