// The entry sequence: splash, the windows in their fixed order, then the event loop.
#include "sound/QtSoundSink.h"
#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/uAbout.h"
#include "ui/uGenerate.h"
#include "ui/uHall.h"
#include "ui/uHelp.h"
#include "ui/uMain.h"
#include "ui/uName.h"
#include "ui/uOptions.h"
#include "ui/uSelect.h"
#include "ui/uSplash.h"
#include "ui/uStat.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bimbula 3.0"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bimbula 3.0"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(resourceIcon(QStringLiteral("icon")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    auto splash = std::make_unique<TForm5>();
    splash->showNow();

    QtSoundSink sound;
    TForm1 main(sound);
    splash->advance();
    TForm2 hall(&main);
    splash->advance();
    TForm3 about(&main);
    splash->advance();
    TForm4 name(&main);
    splash->advance();
    TForm6 statistics(&main);
    splash->advance();
    TForm7 help(&main);
    splash->advance();
    TForm8 choice(&main);
    splash->advance();
    TForm9 prize(&main);
    splash->advance();
    TForm10 options(&main);

    splash.reset();
    Form5 = nullptr;

    main.show();
    main.startTimers();
    main.showErrors();
    return QApplication::exec();
}
