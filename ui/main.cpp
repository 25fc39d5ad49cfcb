// The entry sequence: the splash, the windows in their fixed order, then the event loop.
#include "records/DataFolder.h"
#include "sound/QtSoundSink.h"
#include "ui/Pictures.h"
#include "ui/GameWindows.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/SplashWindow.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    // --help and --version answer before the display is opened, so they work without one.
    CommandLine command = parseCommandLine(argumentsOf(argc, argv));
    if (command.action == CommandLine::Action::ShowHelp || command.action == CommandLine::Action::ShowVersion)
        return answerCommandLine(command);

    QApplication app(argc, argv);
    setProgramIdentity();
    if (command.action == CommandLine::Action::Fail) {
        // Qt has taken its own options (-platform, -style …) out of the list; what is left is
        // the game's to judge, still before any window.
        CommandLineMessages messages;
        QApplication::installTranslator(&messages);
        command = parseCommandLine(QApplication::arguments());
        QApplication::removeTranslator(&messages);
        if (command.action != CommandLine::Action::Play)
            return answerCommandLine(command);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    auto splash = std::make_unique<SplashWindow>();
    splash->showNow();
    QApplication::setWindowIcon(pictureIcon(QStringLiteral("icon")));
    QtSoundSink sound;
    GameWindows windows(sound, DataFolder::forThisProgram(command.dataDir), [&] { splash->advance(); });
    splash.reset();

    MainWindow& main = windows.main();
    main.show();
    main.startTimers();
    // What reading the data files met while the first game was set up.
    main.showProblems();
    return QApplication::exec();
}
