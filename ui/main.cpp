// The entry sequence: splash, the windows in their fixed order, then the event loop.
#include "records/ProgramDir.h"
#include "sound/QtSoundSink.h"
#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/WindowSet.h"
#include "ui/uMain.h"
#include "ui/uSplash.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    // On X11, shared-memory window updates wake the program once more for every repaint to
    // say the copy is done; a window this small gains nothing from them.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bimbula 3.0"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bimbula 3.0"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    auto splash = std::make_unique<TForm5>();
    splash->showNow();
    QApplication::setWindowIcon(resourceIcon(QStringLiteral("icon")));
    QtSoundSink sound;
    WindowSet windows(sound, ProgramDir(), [&] { splash->advance(); });
    splash.reset();
    Form5 = nullptr;

    windows.main->show();
    windows.main->startTimers();
    windows.main->showErrors();
    return QApplication::exec();
}
