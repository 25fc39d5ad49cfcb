// The entry sequence: the command line, the splash, the windows in their fixed order, then
// the event loop.
#include "records/DataFolder.h"
#include "sound/QtSoundSink.h"
#include "ui/FocusMarkStyle.h"
#include "ui/Fonts.h"
#include "ui/GameWindows.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"
#include "ui/Program.h"
#include "ui/SplashWindow.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    // The whole command line is judged before the display is opened: --help, --version and
    // every fault answer without one.
    const CommandLine command = parseCommandLine(argumentsOf(argc, argv));
    if (command.action != CommandLine::Action::Play) {
        const QCoreApplication core(argc, argv);
        const Translations translations(chosenLanguage(command));
        return answerCommandLine(command);
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new FocusMarkStyle);
    setProgramIdentity();
    const Translations translations(chosenLanguage(command));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(pixelFont(11));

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
