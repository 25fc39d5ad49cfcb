// Saves every window of the game, each page of the settings on its own, as PNG files for a
// person to look at: what no check sees, a picture over another or a glyph cut off.
// Usage: bimbula_screenshots FOLDER [hu|en]; QT_SCALE_FACTOR=2 for the double-size pictures.
#include "records/DataFolder.h"
#include "sound/SoundSink.h"
#include "ui/Fonts.h"
#include "ui/GameWindows.h"
#include "ui/GiftChoiceDialog.h"
#include "ui/HallOfFameWindow.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/NameDialog.h"
#include "ui/PrizeDialog.h"
#include "ui/Program.h"
#include "ui/SplashWindow.h"
#include "ui/StatisticsDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

class Silence : public SoundSink {
public:
    void play(const QString&) override {}
};

class Shots {
public:
    explicit Shots(const QDir& folder) : folder_(folder) {}
    bool allSaved() const { return allSaved_; }

    // The window as FOLDER/NAME.png, each page of a window with pages as NAME_PAGE.png.
    void save(QWidget& window, const QString& name)
    {
        window.show();
        QApplication::processEvents();
        auto* pages = window.findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (int i = 0; i < (pages ? pages->count() : 1); ++i) {
            if (pages)
                pages->setCurrentIndex(i);
            write(window.grab(), pages ? name + u'_' + pages->widget(i)->objectName() : name);
        }
        if (pages)
            pages->setCurrentIndex(0);
    }

    // A dialog opened as the game opens it, by its command, so that it has what the game gives
    // it; saved once it is up, then closed.
    void saveOpened(QAction& command, const QString& name)
    {
        bool up = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            up = true;
            save(*dialog, name);
            dialog->close();
        });
        poll.start(10);
        command.trigger();
        if (!up)
            fail(QStringLiteral("%1 did not open").arg(command.objectName()));
    }

private:
    void write(const QPixmap& shot, const QString& name)
    {
        const QString path = folder_.filePath(name + QStringLiteral(".png"));
        if (shot.save(path))
            QTextStream(stdout) << path << Qt::endl;
        else
            fail(QStringLiteral("cannot write ") + path);
    }
    void fail(const QString& what)
    {
        QTextStream(stderr) << what << Qt::endl;
        allSaved_ = false;
    }

    QDir folder_;
    bool allSaved_ = true;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const std::optional<Language> language = languageFromCode(arguments.value(1, QStringLiteral("hu")));
    if (arguments.isEmpty() || arguments.size() > 2 || !language) {
        std::fputs("usage: bimbula_screenshots FOLDER [hu|en]\n", stderr);
        return 2;
    }
    if (!QDir().mkpath(arguments[0])) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(arguments[0]));
        return 1;
    }
    setProgramIdentity();
    const Translations translations(*language);
    QApplication::setFont(pixelFont(11));

    // A first game on files of its own, as on a first start.
    const QTemporaryDir data;
    Silence silence;
    SplashWindow splash;
    GameWindows windows(silence, DataFolder(data.path()));
    MainWindow& main = windows.main();
    Shots shots{QDir(arguments[0])};
    shots.save(splash, QStringLiteral("splash"));
    shots.save(main, QStringLiteral("main"));
    shots.save(windows.hallOfFame(), QStringLiteral("hall_of_fame"));
    for (const char* command : {"aboutAction", "helpAction", "settingsAction"})
        shots.saveOpened(*main.findChild<QAction*>(QLatin1String(command)),
                         QString::fromLatin1(command).remove("Action"));
    // The game opens these only as a game goes on; they show what their layouts hold.
    shots.save(windows.name(), QStringLiteral("name"));
    shots.save(windows.statistics(), QStringLiteral("statistics"));
    shots.save(windows.giftChoice(), QStringLiteral("gift_choice"));
    shots.save(windows.prize(), QStringLiteral("prize"));
    return shots.allSaved() ? 0 : 1;
}
